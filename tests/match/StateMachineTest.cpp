/*
 * Drives the state machine with states that write down every hook, then compares the whole log, so
 * a missing, extra or misplaced call fails. The states can hand the machine a successor from
 * inside their own hooks, which tests nested changes as well as changes from outside.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/states/StateMachine.h"

namespace {

// A state that logs its hooks and may change the state from its own Enter or Update.
struct Probe : LogicState {
    // Borrowed from the test, which declares the log before the machine so that it outlives the
    // states writing to it.
    std::vector<std::string>* log;
    StateMachine* machine;
    // Each state owns its successor until it hands it to the machine, so a whole chain can be
    // built before the first state starts.
    std::unique_ptr<LogicState> nextOnEnter, nextOnUpdate;
    Probe(std::string_view name, std::vector<std::string>* l, StateMachine* m) : LogicState(name), log(l), machine(m) {}
    void Enter() override {
        log->push_back("enter " + std::string(STATE_NAME));
        if (nextOnEnter) machine->ChangeState(std::move(nextOnEnter));
        // Still running on this object after the change.
        log->push_back("after enter " + std::string(STATE_NAME));
    }
    void Update() override {
        log->push_back("update " + std::string(STATE_NAME));
        if (nextOnUpdate) machine->ChangeState(std::move(nextOnUpdate));
        // Writes to a member after the change, so the machine must keep the replaced state alive
        // until its hook has returned.
        StateTime += 1;
    }
    void Exit() override { log->push_back("exit " + std::string(STATE_NAME)); }
};

}  // namespace

TEST(StateMachineTest, ExitRunsBeforeEnterAndNothingIsIgnored) {
    std::vector<std::string> log;
    StateMachine m;
    std::vector<std::string> traced;
    m.onChange = [&](const LogicState& s) { traced.emplace_back(s.GetStateName()); };
    EXPECT_EQ(m.GetStateName(), "");
    m.Init(std::make_unique<Probe>("A", &log, &m));
    // A null state changes nothing: A stays current and the log shows no exit at this point.
    m.ChangeState(nullptr);
    EXPECT_EQ(m.GetStateName(), "A");
    m.ChangeState(std::make_unique<Probe>("B", &log, &m));
    m.Update();
    m.Clear();
    EXPECT_EQ(m.GetCurrentState(), nullptr);
    // Without a current state an update does nothing. The log ends with "exit B" from Clear, and
    // the trace has no entry for the clearing.
    m.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "after enter A", "exit A", "enter B", "after enter B",
                                             "update B", "exit B"}));
    EXPECT_EQ(traced, (std::vector<std::string>{"A", "B"}));
}

TEST(StateMachineTest, AStateThatChangesTheStateFromItsOwnHooksGoesOnRunning) {
    std::vector<std::string> log;
    StateMachine m;
    auto a = std::make_unique<Probe>("A", &log, &m);
    a->nextOnEnter = std::make_unique<Probe>("B", &log, &m);
    auto c = std::make_unique<Probe>("C", &log, &m);
    // B already belongs to A here, so C is attached through A's pointer.
    static_cast<Probe*>(a->nextOnEnter.get())->nextOnUpdate = std::move(c);
    m.Init(std::move(a));
    EXPECT_EQ(m.GetStateName(), "B");
    m.Update();  // B changes to C from its Update, then touches its own timer
    EXPECT_EQ(m.GetStateName(), "C");
    m.Update();
    // The change happens at once and is not queued: A exits and B enters fully before A's Enter
    // gets to its last line. C enters during the first update but is first updated by the second.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "after enter B", "after enter A",
                                             "update B", "exit B", "enter C", "after enter C", "update C"}));
}
