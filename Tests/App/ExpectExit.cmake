# Runs the player with ARGS (a ;-list) and passes only when it exits with CODE and its standard
# error matches MATCH.
execute_process(COMMAND ${PLAYER} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL ${CODE})
  message(FATAL_ERROR "expected exit code ${CODE}, got ${rc}\n${err}\n${out}")
endif()
if(NOT err MATCHES "${MATCH}")
  message(FATAL_ERROR "standard error does not match '${MATCH}': ${err}")
endif()
