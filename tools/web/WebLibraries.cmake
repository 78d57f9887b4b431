# The libraries of the browser build, from the prefix tools/web/build-deps.sh fills (and caches).
# Each configure asks the script for it, which builds them when they are not built yet for these
# versions; CC_WEB_DEPS names a prefix built elsewhere instead.
set(CC_WEB_DEPS "" CACHE PATH "The prefix of the browser build's libraries (empty: tools/web/build-deps.sh)")
set(cc_web_prefix ${CC_WEB_DEPS})
if(NOT cc_web_prefix)
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/web/build-deps.sh
                  OUTPUT_VARIABLE cc_web_prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE cc_web_failed)
  if(cc_web_failed)
    message(FATAL_ERROR "tools/web/build-deps.sh could not build the browser build's libraries (see above)")
  endif()
endif()
# Libraries found in an earlier prefix are looked for again in this one.
if(NOT cc_web_prefix STREQUAL CC_WEB_PREFIX_FOUND)
  unset(SQLite3_INCLUDE_DIR CACHE)
  unset(SQLite3_LIBRARY CACHE)
  unset(nlohmann_json_DIR CACHE)
  unset(pugixml_DIR CACHE)
  set(CC_WEB_PREFIX_FOUND ${cc_web_prefix} CACHE INTERNAL "")
endif()
message(STATUS "Browser build libraries: ${cc_web_prefix}")
list(APPEND CMAKE_FIND_ROOT_PATH ${cc_web_prefix})
list(APPEND CMAKE_PREFIX_PATH ${cc_web_prefix})

# The same target the desktop gets from pkg-config: SDL2 with its companions and what they need,
# in link order. Our include folder comes before emscripten's own SDL 1 headers.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${cc_web_prefix}/include/SDL2 ${cc_web_prefix}/include)
foreach(library SDL2_ttf harfbuzz freetype SDL2_mixer SDL2_image png16 z SDL2)
  target_link_libraries(PkgConfig::SDL2 INTERFACE ${cc_web_prefix}/lib/lib${library}.a)
endforeach()

add_library(PkgConfig::VORBISFILE INTERFACE IMPORTED)
foreach(library vorbisfile vorbis ogg)
  target_link_libraries(PkgConfig::VORBISFILE INTERFACE ${cc_web_prefix}/lib/lib${library}.a)
endforeach()

# C++ exceptions are caught in the game (scene and map loading), so they must be on everywhere.
add_compile_options(-sDISABLE_EXCEPTION_CATCHING=0)
add_link_options(-sDISABLE_EXCEPTION_CATCHING=0)
# A timed sequence hands over to the one it awaits by a tail call (symmetric transfer), which
# WebAssembly has only with its tail-call feature (every current browser engine has it).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# Its clang warns of the experimental coroutine header, the only one its standard library has, and
# of the text tables' static members defined in their own files, as the desktop's compiler does not.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-undefined-var-template)
