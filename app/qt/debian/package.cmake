# `cpack` in a build folder makes orvandel_<version>_<arch>.deb from the
# install rules. The version is the project's; nothing here repeats it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvandel)
set(CPACK_PACKAGE_VENDOR "${ORVANDEL_PUBLISHER}")
set(CPACK_PACKAGE_CONTACT "${ORVANDEL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANDEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries from the binary itself; the fonts the window is designed in are
# loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# CPack puts the summary on the first line and the rest below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for sizing pipe runs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Of a pipe run's nominal diameter (DN, mm), flow velocity (m/s) and volume
flow (l/min or m3/h) you enter two and Orvandel shows the third,
recalculated on every keystroke, in one small fixed-size window that
comes back where you left it. Its Pipe Run window, with a menu entry of
its own, gives the velocity and pressure loss of a run of water pipe of
a chosen series, and the smallest size within the design limits.")
include(CPack)
