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
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nerevo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nerevo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configures, watches and maintains Qor aquarium controllers, lights and dosing pumps")
set(CPACK_PACKAGE_CONTACT "Nerevo <nerevo@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The notification mail goes through the TLS root certificates; the keyring keeps its password.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, gnome-keyring")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
