# What `cmake --install` puts under the prefix, and the Debian package made of it.
# The programs find their data in ../share/nerevo (and ../share/burnlink) beside
# their own folder, so the prefix may be read-only; each user's own files live
# in the user's data folder.
set(CMAKE_INSTALL_DOCDIR share/doc/nerevo)
include(GNUInstallDirs)

install(TARGETS nerevo burnlink serlane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/nerevo.desktop
              ${CMAKE_SOURCE_DIR}/resources/desktop/burnlink.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/nerevo.svg
              ${CMAKE_SOURCE_DIR}/resources/desktop/burnlink.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The device rule is an example: the owner fills in the ids of the device.
install(FILES ${CMAKE_SOURCE_DIR}/resources/udev/60-serlane.rules
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

# What a Debian user looks for beside the programs: the user's README, the
# copyright, the changelog and a manual page for each program on the PATH.
# The maintainer comes from the build's settings: NEREVO_MAINTAINER, else
# DEBFULLNAME and DEBEMAIL as Debian's own tools take them.
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(default_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(default_maintainer "Nerevo developers <nerevo@example.org>")
endif()
set(NEREVO_MAINTAINER "${default_maintainer}" CACHE STRING "Name and address of the package's maintainer")
set(package_sources ${CMAKE_SOURCE_DIR}/resources/package)
set(package_build ${CMAKE_BINARY_DIR}/package-files)
configure_file(${package_sources}/changelog.in ${package_build}/changelog @ONLY)
# Compressed without a name or a time stamp, so that every build makes the same bytes.
set(compressed)
foreach(page nerevo.1 burnlink.1 serlane.1 changelog)
  if(page STREQUAL "changelog")
    set(source ${package_build}/changelog)
  else()
    set(source ${package_sources}/${page})
  endif()
  add_custom_command(OUTPUT ${package_build}/${page}.gz
    COMMAND gzip -9n -c ${source} > ${package_build}/${page}.gz
    DEPENDS ${source}
    COMMENT "Compressing ${page}")
  list(APPEND compressed ${package_build}/${page}.gz)
endforeach()
add_custom_target(package-files ALL DEPENDS ${compressed})
install(FILES ${package_build}/nerevo.1.gz ${package_build}/burnlink.1.gz ${package_build}/serlane.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${package_build}/changelog.gz ${package_sources}/copyright ${package_sources}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${package_sources}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME nerevo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nerevo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nerevo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure, watch and maintain Qor aquarium devices")
# The extended description; CPack puts the summary before it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Nerevo configures, watches and maintains Qor aquarium controllers, lights
and dosing pumps over the network, a serial line or USB: their settings,
sensors, sockets, light programmes, timers and measurements, and the update
of their firmware.

Burnlink, which comes with it, writes firmware into a device's chip over a
serial port; Serlane presents a Qor USB device as a serial port.")
set(CPACK_PACKAGE_CONTACT "${NEREVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NEREVO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The notification mail goes through the TLS root certificates; the keyring keeps its password;
# Qt's own buttons and dialogs speak the program's language from Qt's catalogues.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, gnome-keyring, qt6-translations-l10n")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
