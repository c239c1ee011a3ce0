# expect_files(<what> <found paths>): the paths, relative to the root and in
# any order, are exactly those of installed.txt; the rendered icon sizes only
# where the build renders them (ICON_PNGS).
function(expect_files what found)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed.txt expected)
    if(NOT ICON_PNGS)
        list(FILTER expected EXCLUDE REGEX "/[0-9]+x[0-9]+/")
    endif()
    list(SORT expected)
    list(SORT found)
    if(NOT found STREQUAL expected)
        list(JOIN expected "\n    " expected_text)
        list(JOIN found "\n    " found_text)
        message(FATAL_ERROR "${what} holds\n    ${found_text}\nexpected\n    ${expected_text}")
    endif()
endfunction()
