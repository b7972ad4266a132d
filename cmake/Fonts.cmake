# Links the system's Noto CJK fonts into the asset folder.

file(MAKE_DIRECTORY ${LANTERNFALL_ASSET_DIR}/fonts)
foreach(font NotoSansCJK-Regular NotoSansCJK-Bold NotoSerifCJK-Regular NotoSerifCJK-Bold)
    find_file(${font}_FILE ${font}.ttc PATH_SUFFIXES share/fonts/opentype/noto share/fonts/noto-cjk REQUIRED)
    file(CREATE_LINK ${${font}_FILE} ${LANTERNFALL_ASSET_DIR}/fonts/${font}.ttc SYMBOLIC)
endforeach()
