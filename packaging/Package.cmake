# SPDX-FileCopyrightText: The Tavrio authors
# SPDX-License-Identifier: MIT

# CPack's settings for the Debian package, included from the top CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavrio)
set(CPACK_PACKAGE_VENDOR "The Tavrio authors")
set(CPACK_PACKAGE_CONTACT "The Tavrio authors <tavrio@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tavrio.example.org/)
# All four parts: CPack would otherwise build the version from the first three alone.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer and simple editor of Windows BMP files")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tavrio authors <tavrio@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform is a plugin that no library links to: without it the window falls back to
# X11 through Xwayland. Qt's own catalogues are files no library links to either: without them the
# standard dialogs and buttons stay English in a translated window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The extended description under the summary; CPack indents each line and marks empty ones.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tavrio shows BMP files at their natural size, one screen pixel for each
image pixel, and zooms in with sharp pixels or out without losing fine
lines. It opens palette images of 1, 2, 4 and 8 bits, run-length encoded
ones, 16-, 24- and 32-bit true colour and bit-field files, with every
header from the OS/2 ones on, and refuses damaged files with a message.

Its edits are whole-image: flip left-right or top-bottom, invert the red,
green or blue channel, save as a 32-bpp BMP without harming the file it
replaces, and split into N x N tiles written as separate files. The
tavrio-cli command does the same from a terminal.")
include(CPack)
