# Writes the AppStream metainfo file from assets/brennolix.metainfo.xml.in. The
# homepage and the screenshot need public addresses; each is left out while its
# address is empty. Also runs as a script, which the tests use to check both forms:
#   cmake -DOUT=file -DID=id [-DHOMEPAGE=url] [-DSCREENSHOT=url] -P MetaInfo.cmake
set(BRENNOLIX_METAINFO_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/../assets/brennolix.metainfo.xml.in)

function(brennolix_metainfo out id homepage screenshot)
    set(APP_ID ${id})
    set(HOMEPAGE_URL "")
    if(homepage)
        set(HOMEPAGE_URL "\n  <url type=\"homepage\">${homepage}</url>")
    endif()
    set(SCREENSHOTS "")
    if(screenshot)
        set(SCREENSHOTS "\n  <screenshots>
    <screenshot type=\"default\">
      <caption>A puzzle on the board, with the progress grid and the collections beside it</caption>
      <image>${screenshot}</image>
    </screenshot>
  </screenshots>")
    endif()
    configure_file(${BRENNOLIX_METAINFO_TEMPLATE} ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    brennolix_metainfo("${OUT}" "${ID}" "${HOMEPAGE}" "${SCREENSHOT}")
endif()
