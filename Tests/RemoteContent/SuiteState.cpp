#include "Support/SuiteState.h"

#include "RemoteContent/RemoteContentState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return QVR::RemoteContent::RemoteContentState(); }
