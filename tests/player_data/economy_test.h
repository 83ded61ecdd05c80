// ModelTest with the sandbox's web side, and with short ways to furnish the player and to let time pass.
#pragma once

#include "config/server_setting.h"
#include "engine/net/local_http.h"
#include "player_data/items/role_item.h"
#include "sandbox/features/inventory.h"
#include "tests/player/model_test.h"

class EconomyTest : public ModelTest {
protected:
    using Outcomes = std::vector<UserOperateMessage>;

    EconomyTest() {
        Http::SetBackend(&m_Web);
        ServerSetting::httpConfig.noticehttps = "http://127.0.0.1/published/";
        bag.GetAllItemMap();
        Settle();
        Forget();
    }

    ~EconomyTest() override { Http::SetBackend(nullptr); }

    // Long enough for any request to be answered.
    void Settle() {
        for (int frame = 0; frame < 15; ++frame) {
            engine.RunFrames();
            Deliver();
        }
    }

    void PassSeconds(int seconds) {
        for (; seconds > 0; --seconds) {
            engine.GetClock().Advance(1000);
            Deliver();
        }
    }

    // Gives the id of the newest stack in the bag.
    u32 Grant(u32 itemId, u32 count) {
        box.Get<sandbox::Inventory>().Grant(account, itemId, count);
        Deliver();
        return account.items.back().ItemOnlyID;
    }

    // What the player was told of a request that has to have been refused before it was sent.
    UserOperateMessage Refusal(bool sent) {
        EXPECT_FALSE(sent);
        EXPECT_EQ(outcomes.size(), 1u);
        return outcomes.empty() ? UserOperateMessage{} : std::exchange(outcomes, {}).back();
    }

    // What the player was told of a request that has to have been sent.
    Outcomes Answer(bool sent) {
        EXPECT_TRUE(sent);
        Settle();
        return std::exchange(outcomes, {});
    }

    RoleItem& bag = player.ItemManager();
    FishConfig& config = FishConfig::Instance();

private:
    LocalHttp m_Web{[this](const HttpQuery& query) {
        const sandbox::HttpReply reply = box.OnHttp({"GET", query.Url});
        return HttpResponse{.Status = reply.status, .Body = reply.body};
    }};
};
