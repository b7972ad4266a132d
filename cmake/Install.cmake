# The installed game finds its assets from where its program lies, so the prefix may be moved.

install(TARGETS lanternfall RUNTIME DESTINATION bin)
install(DIRECTORY ${LANTERNFALL_ASSET_DIR}/ DESTINATION share/lanternfall)
install(FILES packaging/lanternfall.desktop DESTINATION share/applications)
install(FILES art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME lanternfall.svg)
