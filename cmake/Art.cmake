# Bakes art/ into the asset folder: an atlas for each folder of drawings, the rigs, and the icon.

find_program(RSVG_CONVERT_PROGRAM rsvg-convert REQUIRED)
add_subdirectory(tools/bake)

block()
    set(sources ${CMAKE_SOURCE_DIR}/art)
    set(baked ${LANTERNFALL_ASSET_DIR}/art)
    set(outputs "")

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/*.svg)
    if(icon.svg IN_LIST drawings)
        list(REMOVE_ITEM drawings icon.svg)
        set(icon ${LANTERNFALL_ASSET_DIR}/icon.png)
        add_custom_command(
            OUTPUT ${icon}
            COMMAND ${RSVG_CONVERT_PROGRAM} --width 256 --height 256 --output ${icon} ${sources}/icon.svg
            DEPENDS ${sources}/icon.svg
            VERBATIM)
        list(APPEND outputs ${icon})
    endif()

    set(folders "")
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" "" name ${drawing})
        set(cutouts ${CMAKE_BINARY_DIR}/cutouts/${name}.cut)
        add_custom_command(
            OUTPUT ${cutouts}
            COMMAND bake cut ${sources}/${drawing} ${name} ${cutouts} ${RSVG_CONVERT_PROGRAM}
            DEPENDS bake ${sources}/${drawing}
            COMMENT "Cutting out ${name}"
            VERBATIM)
        get_filename_component(folder ${baked}/${drawing} DIRECTORY)
        list(APPEND folders ${folder})
        string(MD5 key ${folder})
        list(APPEND cutouts_of_${key} ${cutouts})
    endforeach()

    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        string(MD5 key ${folder})
        add_custom_command(
            OUTPUT ${folder}/atlas.json
            COMMAND bake pack ${folder} ${cutouts_of_${key}}
            DEPENDS bake ${cutouts_of_${key}}
            VERBATIM)
        list(APPEND outputs ${folder}/atlas.json)
    endforeach()

    file(GLOB_RECURSE rigs CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/*.rig.json)
    foreach(rig IN LISTS rigs)
        string(REGEX REPLACE "\\.rig\\.json$" "" name ${rig})
        add_custom_command(
            OUTPUT ${baked}/${rig}
            COMMAND bake rig ${sources}/${rig} ${sources}/${name}.svg ${name} ${baked}/${rig}
            DEPENDS bake ${sources}/${rig} ${sources}/${name}.svg
            VERBATIM)
        list(APPEND outputs ${baked}/${rig})
    endforeach()

    # What was baked from a deleted rig or folder goes too. Packing tidies the folders that remain.
    file(GLOB_RECURSE present ${baked}/*)
    foreach(file IN LISTS present)
        string(REGEX REPLACE "page[0-9]+\\.qoi$" atlas.json owner ${file})
        if(NOT owner IN_LIST outputs)
            file(REMOVE ${file})
        endif()
    endforeach()

    add_custom_target(art_assets ALL DEPENDS ${outputs})
endblock()
