// The steps of the dispatch that change the model itself.
#include "app/role_events/msg_event_handle.h"
#include "net/protocol/commands/role.h"
#include "player/events/item_events.h"
#include "player/events/player_events.h"
#include "tests/player/model_test.h"

class Dispatch : public ModelTest {
protected:
    // Routes the events that a test raises to the real dispatch.
    Dispatch() { tagMsgEventBase::Raised = MsgEventHandle::HandleMsg; }
};

TEST_F(Dispatch, ReliefIsCountedAsTheServerCountsIt) {
    // The inner assignment clears the account's gold and the outer call the client's, so both
    // sides start from 0 and the 3000 below is the relief alone.
    Me().SetGlobel(account.role.dwGlobeNum = 0);
    NetServices::Instance().Send(CL_Cmd_RoleProtect());
    Deliver();
    EXPECT_EQ(Me().GetGlobel(), 3000);
    EXPECT_EQ(Me().BeneFitCount(), 1);
}

TEST_F(Dispatch, TheCannonInUseIsRememberedUntilTheLogOff) {
    Raise<tagLauncherTypeChangeEvent>(u8{3});
    EXPECT_EQ(Me().GetLauncherType(), 3);
    Raise<tagReturnLogonEvent>();
    EXPECT_FALSE(Me().HasRecord());
}
