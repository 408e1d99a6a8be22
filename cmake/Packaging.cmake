# SPDX-FileCopyrightText: 2026 The Vantorel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules (scripts/package.sh runs
# `cpack -G DEB` in a Release build of its own). The Windows installer is made apart, from the
# cross build's portable folder (packaging/windows).
if(WIN32)
    return()
endif()

set(debian_folder ${PROJECT_SOURCE_DIR}/packaging/debian)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel)
set(CPACK_PACKAGE_VENDOR "Vantorel developers")
set(CPACK_PACKAGE_CONTACT "Vantorel maintainers <maintainers@vantorel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "run a command line at a chosen local date and time")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${debian_folder}/description)
# The program finds its manuals relative to itself; the package puts it where Debian's own do.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are those of the binary, as dpkg-shlibdeps reads them, and Qt's own
# translations, which put the German words on Qt's buttons.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# setcap gives the helper that wakes the computer its capability once the package is unpacked.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, libcap2-bin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debian_folder}/postinst)
# The Help button hands the manuals to xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The staged tree gets the copyright, the changelog and the lintian overrides, and its program
# and man page are stripped and compressed as Debian does.
set(CPACK_PRE_BUILD_SCRIPTS ${debian_folder}/StageDebianFiles.cmake)

include(CPack)
