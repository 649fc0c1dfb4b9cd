# The content store of the downloadable worlds, built from Content/Tracks into
# <build>/content/<app id>/google/<major.minor>: the headless player serves it from its loopback
# host and the tests from theirs. The groups are the asset manager's five content groups.
set(QVR_APP_IDENTIFIER "com.quorvel.runner")
set(QVR_GAME_VERSION "1.0")
set(QVR_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(QVR_CONTENT_VERSION_DIR ${QVR_CONTENT_DIR}/${QVR_APP_IDENTIFIER}/google/${QVR_GAME_VERSION})
set(QVR_CONTENT_GROUPS
    "Level6|Forest|Forest.track" "Level_16|Mountain|Mountain.track" "Pip_KungFu|Characters|"
    "Level_30|Underground|Underground.track" "Level_40|Palace|Palace.track")
set(QVR_CONTENT_TRACKS Forest.track Mountain.track Underground.track Palace.track)
list(TRANSFORM QVR_CONTENT_TRACKS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/Content/Tracks/)
add_custom_command(
  OUTPUT ${QVR_CONTENT_VERSION_DIR}/catalog.json ${QVR_CONTENT_VERSION_DIR}/catalog.hash
  COMMAND ${CMAKE_COMMAND} "-DGROUPS=${QVR_CONTENT_GROUPS}" -DTRACK_DIR=${CMAKE_CURRENT_SOURCE_DIR}/Content/Tracks
          -DOUTPUT=${QVR_CONTENT_VERSION_DIR} -DBUILD_VERSION=c0ntent-1.0
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/BuildRemoteContent.cmake
  DEPENDS ${QVR_CONTENT_TRACKS} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/BuildRemoteContent.cmake
  COMMENT "Building the remote content store"
  VERBATIM)
add_custom_target(RemoteContentStore ALL DEPENDS ${QVR_CONTENT_VERSION_DIR}/catalog.json)
