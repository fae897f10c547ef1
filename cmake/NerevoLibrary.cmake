# nerevo_library(<name> DEPENDS <targets...>)
# One folder under src/ is one library; its sources are every .cpp and .h in it
# and its subfolders, so adding a file needs no change here.
function(nerevo_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(EXISTS ${CMAKE_SOURCE_DIR}/cmake/pch.h)
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  endif()
endfunction()

# nerevo_test(<name> DEPENDS <targets...> [EXCLUDE <subfolders...>])
# Every .cpp in the current folder becomes part of one GoogleTest program,
# except those in the subfolders named, which make programs of their own.
function(nerevo_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE testsupport ${ARG_DEPENDS})
  if(EXISTS ${CMAKE_SOURCE_DIR}/cmake/pch.h)
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
  endif()
  # The test main sets the offscreen platform and finds the programs beside itself.
  # Each test carries its program's name as a label (ctest -L test_serlane).
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
  # Tests start the simulator and the programs from build/bin.
  foreach(program qorsim nerevo burnlink serlane mailsender)
    if(TARGET ${program})
      add_dependencies(${name} ${program})
    endif()
  endforeach()
endfunction()
