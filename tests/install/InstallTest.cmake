# cmake -DBUILD_DIR= -DPREFIX= -DMARKER_PLUGIN= -DSAMPLE= -P InstallTest.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

foreach(file
    bin/corvane bin/corvane-cli libexec/corvane/corvane-plugin-probe
    share/corvane/Help/fdl.lan share/corvane/Help/functions.lan share/corvane/Plugins/Example.so
    share/applications/corvane.desktop share/mime/packages/corvane.xml
    share/icons/hicolor/scalable/apps/corvane.svg share/icons/hicolor/48x48/apps/corvane.png
    share/man/man1/corvane.1.gz share/man/man1/corvane-cli.1.gz include/corvane/plugin.h)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "missing from the installation: ${file}")
  endif()
endforeach()

# Nothing may point back into the build tree.
set(ENV{CORVANE_HOME} "")
unset(ENV{CORVANE_HOME})
set(home "${PREFIX}/home")
file(MAKE_DIRECTORY "${home}")
set(ENV{HOME} "${home}")
set(ENV{XDG_CONFIG_HOME} "${home}/.config")
set(ENV{XDG_DATA_HOME} "${home}/.local/share")

# corvane-cli scans with the installed language definition.
execute_process(COMMAND "${PREFIX}/bin/corvane-cli" scan "${SAMPLE}" --json
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT result EQUAL 0 OR NOT out MATCHES "\"name\": *\"ship\"")
  message(FATAL_ERROR "installed corvane-cli scan failed (${result}): ${out} ${err}")
endif()

# The IDE registers its plug-ins only after loading its language definition:
# a plug-in that leaves a mark at registration shows that it started from the
# installed layout. It is stopped by the time limit, as it never ends itself.
file(COPY "${MARKER_PLUGIN}" DESTINATION "${PREFIX}/share/corvane/Plugins")
set(marker "${PREFIX}/started")
set(ENV{CORVANE_START_MARKER} "${marker}")
execute_process(COMMAND "${PREFIX}/bin/corvane" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 15)
if(NOT EXISTS "${marker}")
  message(FATAL_ERROR "the installed corvane did not reach plug-in registration (${result})")
endif()
message(STATUS "installed into ${PREFIX}: corvane-cli and corvane start from it")
