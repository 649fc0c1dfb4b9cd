/*
 * Both framework calls only write a log line; no state is changed here.
 */
#include "Project/Scripts/UI/Character Selection/CharacterSelect.h"

#include "Platform/Engine/Log.h"

void CharacterSelect::OnGroupActive() { Engine::Debug::Log("CharacterSelect OnGroupActive"); }

void CharacterSelect::CleanUp() { Engine::Debug::Log("CharacterSelect OnGroupInActive"); }
