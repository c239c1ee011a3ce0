# expect_files(<what> <found paths>): the paths, relative to the root and in
# any order, are exactly those of installed.txt, its @LIBDIR@ the build's
# library folder (LIBDIR).
function(expect_files what found)
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/installed.txt expected)
    list(TRANSFORM expected REPLACE "@LIBDIR@" "${LIBDIR}")
    list(SORT expected)
    list(SORT found)
    if(NOT found STREQUAL expected)
        list(JOIN expected "\n    " expected_text)
        list(JOIN found "\n    " found_text)
        message(FATAL_ERROR "${what} holds\n    ${found_text}\nexpected\n    ${expected_text}")
    endif()
endfunction()
