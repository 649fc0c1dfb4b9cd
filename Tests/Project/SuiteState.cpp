/*
 * Makes SuiteState return the very layer that ProjectState gives, by reference.
 */
#include "Support/SuiteState.h"

#include "Project/ProjectState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return ProjectState(); }
