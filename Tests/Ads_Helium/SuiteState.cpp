/*
 * Supplies the Helium ads layer as this suite's process state.
 */
#include "Support/SuiteState.h"

#include "Ads_Helium/AdsHeliumState.h"

const Engine::ProcessState::Layer& Testing::SuiteState() { return QVR::Ads::Helium::AdsHeliumState(); }
