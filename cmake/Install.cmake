# The game finds its assets and its companion beside itself, so they stay together and bin/ gets a link.
set(home lib/lantern-kitchen)
install(TARGETS lantern-kitchen lantern-reminders DESTINATION ${home})
install(DIRECTORY ${ASSET_DIR} DESTINATION ${home})

set(link ${CMAKE_CURRENT_BINARY_DIR}/bin/lantern-kitchen)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin)
file(CREATE_LINK ../${home}/lantern-kitchen ${link} SYMBOLIC)
install(FILES ${link} DESTINATION bin)

install(FILES ${CONTENT_DIR}/lantern-kitchen.desktop DESTINATION share/applications)
install(FILES ${ASSET_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME lantern-kitchen.png)

# The fonts' licences, as their packages give them, where a packager looks for them.
install(FILES ${ASSET_DIR}/fonts/Mplus2-licence.txt ${ASSET_DIR}/fonts/LXGWWenKai-licence.txt
        DESTINATION share/doc/lantern-kitchen)
