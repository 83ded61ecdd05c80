// Every few minutes a wave sweeps a table's sea clean.
#pragma once

#include "sandbox/table/tables.h"

namespace sandbox {

class Tides final : public Feature, TableObserver {
public:
    enum class Sweep : u8 { Rightward, Leftward, AtOnce };

    explicit Tides(Sandbox& sandbox) : Feature(sandbox) { Get<Tables>().Observe(*this); }

    // Bosses stay.
    static void Clear(Table& table, Sweep sweep);
    static bool IsClearing(Table& table);

private:
    void OnTableStep(Table& table) override;
};

}  // namespace sandbox
