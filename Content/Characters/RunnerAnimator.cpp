#include "Content/Content.h"

#include "Platform/Engine/Resources.h"
#include "Platform/Engine/RuntimeAnimatorController.h"

#include <initializer_list>

namespace Content {

namespace {

using Mode = Engine::AnimatorConditionMode;
using Type = Engine::AnimatorControllerParameterType;

// The states the runner can leave with a jump, a slide or a lane switch.
void AddJumps(Engine::AnimatorState& from)
{
    const char* jumps[] = {"Jump", "Jump_1", "Jump_2"};
    for (int variant = 0; variant < 3; ++variant) {
        from.AddTransition(jumps[variant])
            .AddCondition(Mode::If, 0.0f, "jump")
            .AddCondition(Mode::Equals, static_cast<float>(variant), "randomJump");
    }
}

void AddSlide(Engine::AnimatorState& from) { from.AddTransition("Sliding").AddCondition(Mode::If, 0.0f, "slide"); }

void AddSwitches(Engine::AnimatorState& from)
{
    from.AddTransition("SwitchLeft").AddCondition(Mode::Equals, -1.0f, "horizontal");
    from.AddTransition("SwitchRight").AddCondition(Mode::Equals, 1.0f, "horizontal");
}

// A punch or dash attack ends when the arming is cleared, or with its clip at the latest.
void AddAttackExit(Engine::AnimatorState& attack)
{
    attack.AddTransition("Running").AddCondition(Mode::If, 0.0f, "exitPunch");
    attack.AddTransition("Running").SetExitTime(1.0f);
}

} // namespace

// The runner's state machine. "Spawn" leads into "Running"; jumps, slides, lane switches, kicks and
// attacks lead back to it. The tags are what the runner reads its logical state from: "Jumping"
// (the victory jump included, so the runner keeps integrating it), "SwitchLane" and "Death".
void RegisterRunnerAnimator()
{
    auto& c = Engine::Resources::AddAsset<Engine::RuntimeAnimatorController>("RunnerAnimator");
    for (const char* trigger : {"run", "jump", "fly", "hover", "roll", "slide", "victory", "death", "throw"}) {
        c.AddParameter(trigger, Type::Trigger);
    }
    c.AddParameter("horizontal", Type::Int);
    c.AddParameter("randomJump", Type::Int);
    for (const char* flag : {"canAttack", "canPunch", "exitPunch", "deathBool"}) {
        c.AddParameter(flag, Type::Bool);
    }

    Engine::AnimatorControllerLayer& base = c.AddLayer("Base Layer");
    base.AddState("Idle", 1.0f, true);
    // The showcase models' pose on the home screen.
    base.AddState("HomeScreen", 2.0f, true);
    // The showcase's run on the spot on the endless record screen.
    base.AddState("Sprint", 0.6f, true);
    Engine::AnimatorState& spawn = base.AddState("Spawn", 2.5f);
    Engine::AnimatorState& running = base.AddState("Running", 0.7f, true);
    Engine::AnimatorState& jump = base.AddState("Jump", 0.8f);
    Engine::AnimatorState& jump1 = base.AddState("Jump_1", 0.8f);
    Engine::AnimatorState& jump2 = base.AddState("Jump_2", 0.8f);
    Engine::AnimatorState& sliding = base.AddState("Sliding", 0.9f);
    Engine::AnimatorState& left = base.AddState("SwitchLeft", 0.3f, true);
    Engine::AnimatorState& right = base.AddState("SwitchRight", 0.3f, true);
    Engine::AnimatorState& dash = base.AddState("DashAttack", 0.6f);
    Engine::AnimatorState& punch = base.AddState("Punch", 0.5f);
    Engine::AnimatorState& flying = base.AddState("Flying", 1.0f, true);
    Engine::AnimatorState& rolling = base.AddState("Rolling", 0.5f, true);
    Engine::AnimatorState& hovering = base.AddState("Hovering", 1.0f, true);
    Engine::AnimatorState& throwing = base.AddState("Throwing", 0.5f);
    Engine::AnimatorState& death = base.AddState("Death", 1.2f);
    Engine::AnimatorState& deathBack = base.AddState("DeathBackward", 1.2f);
    Engine::AnimatorState& victory = base.AddState("Victory", 1.5f, true);
    Engine::AnimatorState& story = base.AddState("Story_1", 3.0f);
    base.defaultState = "Idle";

    for (Engine::AnimatorState* s : {&jump, &jump1, &jump2}) {
        s->tag = "Jumping";
    }
    for (Engine::AnimatorState* s : {&left, &right, &dash, &punch}) {
        s->tag = "SwitchLane";
    }
    death.tag = "Death";
    deathBack.tag = "Death";
    victory.tag = "Jumping";

    spawn.AddTransition("Running").SetExitTime(1.0f);
    story.AddTransition("Running").SetExitTime(1.0f);

    // The run-start cinematic rides on the spawn clip (the runner's CinematicSpawnCamera takes the
    // events): the drop in with its sound, the landing with its shake and dust, two close-ups, and
    // the player camera back just before the runner sets off.
    c.AddEvent(spawn, 0.0f, "SwitchCamera0")
        .AddEvent(spawn, 0.6f, "Camera2Shake")
        .AddEvent(spawn, 1.2f, "SwitchCamera1")
        .AddEvent(spawn, 1.9f, "SwitchCamera2")
        .AddEvent(spawn, 2.4f, "PlayerCamLookAtEmpty")
        .AddEvent(spawn, 2.4f, "SwitchToPlayerCamera");

    AddJumps(running);
    AddSlide(running);
    AddSwitches(running);
    running.AddTransition("Punch").AddCondition(Mode::If, 0.0f, "canPunch");

    for (Engine::AnimatorState* s : {&jump, &jump1, &jump2}) {
        AddSlide(*s);
        s->AddTransition("Running").SetExitTime(1.0f);
    }
    AddJumps(sliding);
    AddSlide(sliding);
    sliding.AddTransition("Running").SetExitTime(1.0f);

    // A lane switch lasts until the runner has settled in its lane; an armed dash attack takes over.
    for (Engine::AnimatorState* s : {&left, &right}) {
        AddJumps(*s);
        AddSlide(*s);
        s->AddTransition("DashAttack").AddCondition(Mode::If, 0.0f, "canAttack");
        s->AddTransition("Running").AddCondition(Mode::Equals, 0.0f, "horizontal");
    }
    left.AddTransition("SwitchRight").AddCondition(Mode::Equals, 1.0f, "horizontal");
    right.AddTransition("SwitchLeft").AddCondition(Mode::Equals, -1.0f, "horizontal");
    for (Engine::AnimatorState* s : {&dash, &punch}) {
        AddJumps(*s);
        AddSlide(*s);
        AddAttackExit(*s);
    }

    for (Engine::AnimatorState* s : {&rolling, &hovering, &throwing}) {
        AddJumps(*s);
        AddSlide(*s);
    }
    throwing.AddTransition("Running").SetExitTime(1.0f);
    (void)flying;

    base.AddAnyStateTransition("DeathBackward")
        .AddCondition(Mode::If, 0.0f, "death")
        .AddCondition(Mode::If, 0.0f, "deathBool")
        .SetCanTransitionToSelf(false);
    base.AddAnyStateTransition("Death").AddCondition(Mode::If, 0.0f, "death").SetCanTransitionToSelf(false);
    base.AddAnyStateTransition("Victory").AddCondition(Mode::If, 0.0f, "victory").SetCanTransitionToSelf(false);
    base.AddAnyStateTransition("Running").AddCondition(Mode::If, 0.0f, "run");
    base.AddAnyStateTransition("Flying").AddCondition(Mode::If, 0.0f, "fly");
    base.AddAnyStateTransition("Rolling").AddCondition(Mode::If, 0.0f, "roll");
    base.AddAnyStateTransition("Hovering").AddCondition(Mode::If, 0.0f, "hover");
    base.AddAnyStateTransition("Throwing").AddCondition(Mode::If, 0.0f, "throw");
}

} // namespace Content
