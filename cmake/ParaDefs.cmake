# The parameter-list definition files: one list a device family, written at
# configure time into one file for each model, named after the firmware it
# describes. The lists are UTF-8 with LF; the program reads Windows-1252
# with CR LF.

set(paradefs_source ${CMAKE_SOURCE_DIR}/resources/ParaDefs)
set(paradefs_output ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ParaDefs)

# list firmware suffix...
set(paradefs_models
  "vantorix3 650 VantorixII Vantorix3 Vantorix3A Vantorix3T"
  "vantorix4 743 Vantorix4 Vantorix4e Vantorix_Torsel Vantorix_Torsel_LAN"
  "vazu 120 VantorixMini"
  "halvaro 106 HalvaroZLC"
  "raror2 154 QorDoser2 QorDoserMaxi QorDoser22 QorDoserMaxi22 QorDoser22e QorDoser_Torsel QorDoserMaxi_Torsel"
  "raror3 100 QorDoser3"
  "kv6 122 KelvraKV6"
  "kv7 119 KelvraKV7"
  "sms-module 301 SMS-Module")

function(paradefs_windows1252 text out)
  foreach(pair "ä;228" "ö;246" "ü;252" "Ä;196" "Ö;214" "Ü;220" "ß;223" "°;176")
    list(GET pair 0 utf8)
    list(GET pair 1 code)
    string(ASCII ${code} byte)
    string(REPLACE "${utf8}" "${byte}" text "${text}")
  endforeach()
  string(REPLACE "\n" "\r\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(paradefs_files)
foreach(model ${paradefs_models})
  string(REPLACE " " ";" fields ${model})
  list(POP_FRONT fields family firmware)
  set(source ${paradefs_source}/${family}.list)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  paradefs_windows1252("${text}" text)
  foreach(suffix ${fields})
    set(file ${paradefs_output}/ParaList_V${firmware}_${suffix}.def)
    file(WRITE ${file}.new "${text}")
    file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
    file(REMOVE ${file}.new)
    list(APPEND paradefs_files ${file})
  endforeach()
endforeach()
install(FILES ${paradefs_files} DESTINATION share/nerevo/ParaDefs)
