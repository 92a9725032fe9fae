# The Debian package, made by `cpack -G DEB` in the build folder (see
# scripts/package): what `cmake --install` lays out, under /usr.
set(CPACK_PACKAGE_NAME chronella)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Chronella maintainers <chronella@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "resident personal organiser: calendar, alarms and task lists")
set(CPACK_PACKAGE_DESCRIPTION
    "Chronella stays in the notification area and keeps an events calendar with
reminders and holidays, an alarm manager with looping wave sounds and
snooze, and task lists in folders. chronella-cli reads the same store from a
shell.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CHRONELLA_WEB_ADDRESS})
# The libraries' own dependencies come from dpkg-shlibdeps; the event prints
# need the metrics of "Arial", which no library names, and the translated
# windows Qt's own translation of its standard buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
include(CPack)
