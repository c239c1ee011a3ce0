# usp_add_module(TARGET NAME LIBRARY): a module the program loads at run time
# (libuspevaemost-NAME.so, the code of the static LIBRARY in it), built where
# the program looks for it relative to itself, and installed there.
function(usp_add_module target name library)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES
        AUTOMOC ON
        OUTPUT_NAME uspevaemost-${name}
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${USP_MODULE_DIR}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON)
    # Its own copies of the library's code stay private to it: only the
    # plugin's entry points are exported. (clang leaves a module's sanitizer
    # symbols to the fuzz target that loads it.)
    target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL
                        $<$<NOT:$<BOOL:${USP_FUZZ}>>:-Wl,--no-undefined>)
    target_link_libraries(${target} PRIVATE ${library})
    install(TARGETS ${target} LIBRARY DESTINATION ${USP_MODULE_DIR})
endfunction()
