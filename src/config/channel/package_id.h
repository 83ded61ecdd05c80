#pragma once

#include "base/singleton.h"
#include "base/types.h"

// The main package ids that have a fixed meaning.
enum class SpecialPackage : i32 { OfficialMainID = 666, Wayfinder = 7777, YiJieMainID = 9999, AppStoreMainID = 10000 };

// The agent numbers of this package, which every logon carries. Both are 0 until Init has run.
class PackageID : public Singleton<PackageID> {
public:
    // False when the package's description cannot be read.
    bool Init();

    i32 ThisMainPackageID() const { return mThisMainPackageID; }
    i32 ThisSubPackageID() const { return mThisSubPackageID; }
    bool Is(SpecialPackage package) const { return mThisMainPackageID == static_cast<i32>(package); }

private:
    bool ReadDescription();

    i32 mThisMainPackageID = 0;
    i32 mThisSubPackageID = 0;
};
