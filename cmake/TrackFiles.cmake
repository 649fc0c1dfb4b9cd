# The track layouts (Content/Tracks/*.track) become string literals of one generated source of the
# Content library, so the game finds them in any build folder, a fresh clone's included. A changed
# file is embedded again at the next build; a new or removed file at the next configure.
file(GLOB QVR_TRACK_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/Content/Tracks/*.track)
set(QVR_TRACK_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/Content/EmbeddedTracks.cpp)
add_custom_command(
  OUTPUT ${QVR_TRACK_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DTRACK_DIR=${CMAKE_CURRENT_SOURCE_DIR}/Content/Tracks -DOUTPUT=${QVR_TRACK_SOURCE}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedTracks.cmake
  DEPENDS ${QVR_TRACK_FILES} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/EmbedTracks.cmake
  COMMENT "Embedding the track layouts"
  VERBATIM)
target_sources(Content PRIVATE ${QVR_TRACK_SOURCE})
