# Renders the scores and effect recipes under audio/ into LANTERNFALL_ASSET_DIR (see docs/audio.md).

get_filename_component(audio_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(audio_tools "${audio_root}/tools/audio")
add_subdirectory(tools/synth)

# Adds a command for each source that matches PATTERN in audio/FOLDER, and its output to audio_outputs.
function(render_audio folder pattern renderer extension)
    set(output_dir "${LANTERNFALL_ASSET_DIR}/${folder}")
    file(GLOB sources CONFIGURE_DEPENDS "${audio_root}/audio/${folder}/${pattern}")
    foreach(source IN LISTS sources)
        get_filename_component(name "${source}" NAME_WE)
        set(output "${output_dir}/${name}.${extension}")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${output_dir}"
            COMMAND "${CMAKE_COMMAND}" -E env "LANTERNFALL_SYNTH=$<TARGET_FILE:synth>"
                    "${audio_tools}/${renderer}" "${source}" "${output}"
            DEPENDS synth "${source}" "${audio_tools}/${renderer}"
                    "${audio_tools}/common.sh" "${audio_tools}/score-length.awk"
            COMMENT "Rendering ${folder}/${name}.${extension}"
            VERBATIM)
        list(APPEND audio_outputs "${output}")
    endforeach()
    set(audio_outputs "${audio_outputs}" PARENT_SCOPE)
endfunction()

set(audio_outputs "")
render_audio(music "*.abc" render-music ogg)
render_audio(effects "*.sh" render-effect wav)
add_custom_target(audio_assets ALL DEPENDS ${audio_outputs})

add_test(NAME audio_check COMMAND "${audio_tools}/check" "${LANTERNFALL_ASSET_DIR}")
add_test(NAME audio_repeatable
    COMMAND "${CMAKE_COMMAND}" -E env "LANTERNFALL_SYNTH=$<TARGET_FILE:synth>"
            "${audio_tools}/check-repeatable" "${LANTERNFALL_ASSET_DIR}")
