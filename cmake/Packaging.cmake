# The Debian package of the tool: `cpack -G DEB` in any build (scripts/
# package-check.sh builds, installs, runs and removes it). It holds what
# `cmake --install` installs: the program, the udev rule, the desktop entry,
# the icon and the AppStream metainfo; brevinctl, its man page and its bash
# completion.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevin-config)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Quillex)
set(CPACK_PACKAGE_CONTACT "Brevin configuration tool maintainers <brevin-config@quillex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration tool for the Quillex Brevin 8K gaming mouse")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads the configuration of the Quillex Brevin 8K gaming mouse, lets you edit it \
(CPI stages, polling rate, filters, button mapping) and writes it back to the mouse. \
brevinctl does the same from the command line and keeps settings in files. \
A udev rule gives the user logged in at the computer access to the mouse.")
# Debian packages install into /usr, whatever prefix the build installs into
# (/usr/local by default, where udev reads no rules).
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies from the libraries the program links (Qt, hidapi, libudev, ...).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations (the standard buttons in the user's language), and the
# face Chinese, Japanese and Korean windows are set in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
# Reload the rules, so that a mouse already plugged in becomes reachable.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/res/deb/postinst ${PROJECT_SOURCE_DIR}/res/deb/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
