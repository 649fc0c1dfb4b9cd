# Plays the whole story on a fresh save with the autopilot and passes only when the session ends as
# planned after the final fight's ending: every release comic, the rate-us prompt after Lv. 2, 6 and
# 16 (answered), and "LastLevelCompleted" in the account's save line and in the save file. No ad
# network fills, so no ad keeps the session open past the last result.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${PLAYER} --runs 40 --no-fill --data-dir ${DATA}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "expected exit code 0, got ${rc}\n${err}\n${out}")
endif()
set(rate "press     UI/Screens/LevelComplete/RateUs/Rate")
# In the order a player meets them.
set(expected
    "press     UI/Screens/StorySequence/IntroComic/"
    "run       level complete: Lv. 2 (" "${rate}"
    "press     UI/Screens/StorySequence/PipReleaseComic/" "panels    CharacterRelease"
    "run       level complete: Lv. 6 (" "${rate}"
    "press     UI/Screens/StorySequence/KokoReleaseComic/" "panels    CharacterRelease"
    "press     UI/Screens/StorySequence/GrubReleaseComic/" "panels    CharacterRelease"
    "press     UI/Screens/StorySequence/ZepZapReleaseComic/" "panels    CharacterRelease"
    "press     UI/Screens/StorySequence/OrielReleaseComic/" "panels    CharacterRelease"
    "boss      Helvok defeated" "press     UI/Screens/StorySequence/FinalFightComic/" "boss      witch chase over"
    "run       level complete: Lv. 16 (" "result    LevelComplete" "${rate}"
    "ended as planned" "save      level 16 next, unlocked 16, completed 16,")
set(rest "${out}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the account lacks '${line}' where the story should show it:\n${out}")
  endif()
  string(LENGTH "${line}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
string(REGEX MATCH "save      level 16 next[^\n]*" save "${out}")
if(NOT save MATCHES ", LastLevelCompleted$")
  message(FATAL_ERROR "the save line does not show LastLevelCompleted: ${save}")
endif()
file(READ ${DATA}/playerprefs.json prefs)
string(JSON saved ERROR_VARIABLE missing GET "${prefs}" values LastLevelCompleted value)
if(NOT saved EQUAL 1)
  message(FATAL_ERROR "the save file does not hold LastLevelCompleted 1 (${missing}):\n${prefs}")
endif()
