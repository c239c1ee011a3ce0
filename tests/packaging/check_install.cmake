# cmake -DBUILD_DIR=… -DLIBDIR=… -DSTAGE=… -P check_install.cmake
# Installs the build into STAGE as a package would (prefix /usr) and checks
# the files it put there.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expected.cmake)

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
expect_files("The installed tree" "${found}")

# Start-up loads nothing for printing: the program needs neither Qt Charts
# (nor the Qt OpenGL libraries that come with it) nor Qt Print Support, not
# even through another library; the output module needs them, and lies where
# the program looks for it, relative to itself.
set(program ${STAGE}/usr/bin/uspevaemost)
execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE loaded COMMAND_ERROR_IS_FATAL ANY)
foreach(library Qt6Charts Qt6OpenGL Qt6OpenGLWidgets Qt6PrintSupport)
    if(loaded MATCHES "lib${library}\\.so")
        message(FATAL_ERROR "The program loads lib${library} at start-up:\n${loaded}")
    endif()
endforeach()
# A QStringLiteral, so UTF-16.
file(STRINGS ${program} module REGEX "uspevaemost-output" ENCODING UTF-16LE LIMIT_COUNT 1)
string(STRIP "${module}" module)
if(NOT module OR IS_ABSOLUTE "${module}" OR NOT EXISTS ${STAGE}/usr/bin/${module})
    message(FATAL_ERROR "The program looks for its module at \"${module}\", "
                        "which is not where it is installed")
endif()
execute_process(COMMAND readelf -d ${STAGE}/usr/bin/${module} OUTPUT_VARIABLE needed
                COMMAND_ERROR_IS_FATAL ANY)
foreach(library Qt6Charts Qt6PrintSupport)
    if(NOT needed MATCHES "NEEDED[^\n]*lib${library}\\.so")
        message(FATAL_ERROR "The output module does not need lib${library}:\n${needed}")
    endif()
endforeach()
