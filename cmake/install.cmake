# The installed package: find_package(korvane), then korvane::backend.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

foreach(library platform backend)
  set_target_properties(korvane_${library} PROPERTIES
    EXPORT_NAME ${library}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
endforeach()
set_target_properties(korvane_backend PROPERTIES INSTALL_RPATH $ORIGIN)

# The platform's headers begin with "platform/", too common a name for the top of an include directory.
install(TARGETS korvane_platform EXPORT korvane FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/korvane-platform)
install(TARGETS korvane_backend EXPORT korvane FILE_SET HEADERS)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/korvane)
install(EXPORT korvane NAMESPACE korvane:: FILE korvane-targets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(korvane-config-version.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/korvane-config.cmake ${PROJECT_BINARY_DIR}/korvane-config-version.cmake DESTINATION ${package_dir})
