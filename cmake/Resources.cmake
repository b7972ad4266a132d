# Copies the texts that the game loads by name into the asset folder.

file(GLOB_RECURSE resources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} resources/*)
set(resource_copies "")
foreach(resource IN LISTS resources)
    add_custom_command(
        OUTPUT ${LANTERNFALL_ASSET_DIR}/${resource}
        COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${resource} ${LANTERNFALL_ASSET_DIR}/${resource}
        DEPENDS ${resource}
        VERBATIM)
    list(APPEND resource_copies ${LANTERNFALL_ASSET_DIR}/${resource})
endforeach()
add_custom_target(text_assets ALL DEPENDS ${resource_copies})
