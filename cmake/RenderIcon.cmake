# usp_render_icon(<svg> <folder> <sizes…> OUTPUTS <variable>)
# Renders the drawing at each size into <folder>/<size>x<size>/<name>.png with
# rsvg-convert at build time, for a target of the calling folder to depend on.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(usp_render_icon svg folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "OUTPUTS" "")
    get_filename_component(id ${svg} NAME)
    string(REGEX REPLACE "\\.svg$" "" id ${id})
    set(pngs)
    foreach(size IN LISTS arg_UNPARSED_ARGUMENTS)
        set(png ${folder}/${size}x${size}/${id}.png)
        add_custom_command(
            OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${size}x${size}
            COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg}
            DEPENDS ${svg}
            VERBATIM)
        list(APPEND pngs ${png})
    endforeach()
    set(${arg_OUTPUTS} ${pngs} PARENT_SCOPE)
endfunction()
