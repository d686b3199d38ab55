# Where `cmake --install` puts the library, its headers, the program and the
# udev rule, following the GNU layout of the install prefix.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(LIBOV_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/libov)

install(TARGETS ov ov_headers EXPORT libovTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES
    ${PROJECT_SOURCE_DIR}/libov/include/ov.h
    ${PROJECT_SOURCE_DIR}/libov/include/ov_stream.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# find_package(libov): the imported target libov::ov.
install(EXPORT libovTargets NAMESPACE libov:: DESTINATION ${LIBOV_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/libovConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/libovConfig.cmake
    INSTALL_DESTINATION ${LIBOV_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/libovConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/libovConfig.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/libovConfigVersion.cmake
    DESTINATION ${LIBOV_CMAKE_DIR})

# pkg-config libov. Paths are written relative to the .pc file's own prefix
# so that an installed tree can be moved as a whole.
file(RELATIVE_PATH LIBOV_PC_PREFIX_FROM_PC
    /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" LIBOV_PC_PREFIX_FROM_PC "${LIBOV_PC_PREFIX_FROM_PC}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/libov.pc.in ${CMAKE_CURRENT_BINARY_DIR}/libov.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/libov.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The rule that lets a normal user open a real detector. udev reads the rules
# of packages from lib/udev/rules.d under the system prefix, whatever the
# architecture's library folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/udev/60-orvantec-qrd80.rules
    DESTINATION lib/udev/rules.d)

# The program finds the library it was installed with, wherever the prefix is.
if(TARGET tessivane)
    file(RELATIVE_PATH tessivane_rpath
        ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
    set_target_properties(tessivane PROPERTIES
        INSTALL_RPATH "$ORIGIN/${tessivane_rpath}")
    install(TARGETS tessivane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
