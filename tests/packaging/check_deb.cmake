# cmake -DBUILD_DIR=… -DLIBDIR=… -DOUT=… -P check_deb.cmake
# Builds the Debian package into OUT and checks its files and dependencies,
# and that lintian finds no error in it and nothing about its licence.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expected.cmake)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${OUT}
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE failed)
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(failed OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages:\n${log}")
endif()

execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${contents}")
set(found)
foreach(line IN LISTS lines)
    # Every entry but the folders: "-rw-r--r-- root/root 123 date time ./usr/…".
    if(line MATCHES "^-.* \\./(.+)$")
        list(APPEND found ${CMAKE_MATCH_1})
    endif()
endforeach()
expect_files("The package" "${found}")

execute_process(COMMAND dpkg-deb --field ${debs} Package Section Depends
                OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
foreach(expected "Package: uspevaemost" "Section: education")
    string(FIND "${fields}" "${expected}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "The package's fields lack \"${expected}\":\n${fields}")
    endif()
endforeach()
string(REGEX MATCH "Depends: ([^\n]*)" depends "${fields}")
string(REGEX REPLACE " *\\([^)]*\\)" "" depends "${CMAKE_MATCH_1}")
string(REPLACE ", " ";" depends "${depends}")
# Qt Charts and Qt Print Support for the output module; liborcus and libfreexl
# for the workbook readers' module.
foreach(package libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6printsupport6 libc6
                liborcus-0.17-0 liborcus-parser-0.17-0 libfreexl1
                qt6-qpa-plugins fonts-liberation qt6-translations-l10n)
    if(NOT package IN_LIST depends)
        message(FATAL_ERROR "The package does not depend on ${package}:\n${fields}")
    endif()
endforeach()

# Run as root, lintian says it should not be; that is no finding.
execute_process(COMMAND lintian --fail-on error ${debs} RESULT_VARIABLE failed
                OUTPUT_VARIABLE findings ERROR_VARIABLE findings)
if(failed OR findings MATCHES "copyright|licen[cs]e")
    message(FATAL_ERROR "lintian:\n${findings}")
endif()
message(STATUS "lintian:\n${findings}")
