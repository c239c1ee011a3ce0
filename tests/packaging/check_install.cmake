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

# Start-up loads nothing for printing nor for reading workbooks: the program
# needs neither Qt Charts (nor the Qt OpenGL libraries that come with it) nor
# Qt Print Support, nor liborcus, libfreexl and the Boost libraries under
# them, not even through another library; each module needs its own, and
# lies where the program looks for it, relative to itself.
set(program ${STAGE}/usr/bin/uspevaemost)
execute_process(COMMAND ldd ${program} OUTPUT_VARIABLE loaded COMMAND_ERROR_IS_FATAL ANY)
foreach(library Qt6Charts Qt6OpenGL Qt6OpenGLWidgets Qt6PrintSupport orcus-0.17 orcus-parser-0.17
                freexl boost_filesystem boost_iostreams bz2)
    if(loaded MATCHES "lib${library}\\.so")
        message(FATAL_ERROR "The program loads lib${library} at start-up:\n${loaded}")
    endif()
endforeach()

function(expect_module name)
    # A QStringLiteral, so UTF-16.
    file(STRINGS ${program} module REGEX "uspevaemost-${name}" ENCODING UTF-16LE LIMIT_COUNT 1)
    string(STRIP "${module}" module)
    if(NOT module OR IS_ABSOLUTE "${module}" OR NOT EXISTS ${STAGE}/usr/bin/${module})
        message(FATAL_ERROR "The program looks for its module at \"${module}\", "
                            "which is not where it is installed")
    endif()
    execute_process(COMMAND readelf -d ${STAGE}/usr/bin/${module} OUTPUT_VARIABLE needed
                    COMMAND_ERROR_IS_FATAL ANY)
    foreach(library ${ARGN})
        if(NOT needed MATCHES "NEEDED[^\n]*lib${library}\\.so")
            message(FATAL_ERROR "The ${name} module does not need lib${library}:\n${needed}")
        endif()
    endforeach()
endfunction()
expect_module(output Qt6Charts Qt6PrintSupport)
expect_module(workbook orcus-0.17 freexl)
