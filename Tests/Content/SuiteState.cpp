/*
 * Hands the test suite the content's game state as its process-state layer.
 */
#include "Support/SuiteState.h"

#include "Content/GameState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return Content::GameState(); }
