# The browser build as a static folder any web server can host: <build>/site with the page, the
# game's script and WebAssembly, its data package (the built assets) and the icons.
set(CC_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(CC_SHELL_DIR ${PROJECT_SOURCE_DIR}/tools/web/shell)

set_target_properties(clockout-caper PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CC_SITE_DIR} SUFFIX ".js")
target_link_options(clockout-caper PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=ccall,cwrap
  # what SDL's audio calls from its JavaScript (a file: the names begin with a dollar sign)
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CC_SHELL_DIR}/sdl-library-functions.json
  --pre-js ${CC_SHELL_DIR}/pre.js)
set_property(TARGET clockout-caper APPEND PROPERTY LINK_DEPENDS ${CC_SHELL_DIR}/pre.js)

# The assets as one package the page downloads, with its progress, before the game starts; the
# pictures cut to 256 colours first (tools/web/shrink_assets.py).
find_file(CC_FILE_PACKAGER file_packager.py PATHS ${EMSCRIPTEN_ROOT_PATH}/tools /usr/share/emscripten/tools
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(cc_site_assets ${CMAKE_BINARY_DIR}/site-assets)
add_custom_target(web-data ALL
  COMMAND ${CC_PYTHON} ${PROJECT_SOURCE_DIR}/tools/web/shrink_assets.py
          --source ${CC_ASSET_DIR} --out ${cc_site_assets}
  COMMAND ${CC_PYTHON} ${CC_FILE_PACKAGER} ${CC_SITE_DIR}/game-data.data
          --preload ${cc_site_assets}@/assets --js-output=${CC_SITE_DIR}/game-data.js
  COMMENT "Packing the assets for the page"
  VERBATIM)
add_dependencies(web-data assets)

find_program(CC_RSVG rsvg-convert REQUIRED)
set(cc_page_files)
foreach(file index.html page.js manifest.webmanifest)
  add_custom_command(OUTPUT ${CC_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CC_SHELL_DIR}/${file} ${CC_SITE_DIR}/${file}
    DEPENDS ${CC_SHELL_DIR}/${file})
  list(APPEND cc_page_files ${CC_SITE_DIR}/${file})
endforeach()
# The game's own icon, as the desktop install draws it.
set(cc_icon ${PROJECT_SOURCE_DIR}/packaging/clockout-caper.svg)
foreach(size 192 512)
  add_custom_command(OUTPUT ${CC_SITE_DIR}/icon-${size}.png
    COMMAND ${CC_RSVG} -w ${size} -h ${size} ${cc_icon} -o ${CC_SITE_DIR}/icon-${size}.png
    DEPENDS ${cc_icon})
  list(APPEND cc_page_files ${CC_SITE_DIR}/icon-${size}.png)
endforeach()
add_custom_target(web-page ALL DEPENDS ${cc_page_files})
