// Friend requests.
#pragma once

#include "net/protocol/list_part.h"

struct tagRelationRequest {
    u32 ID{};
    u32 SrcUserID{};
    u32 SrcFaceID{};
    NickNameText SrcNickName;
    u16 SrcLevel{};
    u8 SrcVipLevel{};
    bool SrcGender{};
    IpAddressText SrcIPAddress;
    u32 DestUserID{};
    WireText<FishDataInfo::MAX_RelationRequest_MsgLength + 1> MessageInfo;
    u8 RelationType{};
    i64 SendTime{};
    WIRE_FIELDS(ID, SrcUserID, SrcFaceID, SrcNickName, SrcLevel, SrcVipLevel, SrcGender, SrcIPAddress, DestUserID,
                MessageInfo, RelationType, SendTime)
};

struct CL_Cmd_LoadRelationRequest : ToServer<CMD_CL_LoadRelationRequest> {};
struct LC_Cmd_LoadRelationRequest : ListPart<CMD_LC_LoadRelationRequest, tagRelationRequest> {};

struct CL_Cmd_SendRelationRequest : ToServer<CMD_CL_SendRelationRequest> {
    tagRelationRequest Info;
    WIRE_FIELDS(Info)
};

struct LC_Cmd_SendRelationRequest : ToClient<CMD_LC_SendRelationRequest> {
    bool Result{};
    u8 ErrorID{};
    tagRelationRequest Info;
    WIRE_FIELDS(Result, ErrorID, Info)
};

struct LC_Cmd_BeAddRelationRequest : ToClient<CMD_LC_BeAddRelationRequest> {
    tagRelationRequest Info;
    WIRE_FIELDS(Info)
};

struct CL_Cmd_HandleRelationRequest : ToServer<CMD_CL_HandleRelationRequest> {
    u32 ID{};
    bool Result{};  // True accepts the request.
    WIRE_FIELDS(ID, Result)
};

struct LC_Cmd_HandleRelationRequest : ToClient<CMD_LC_HandleRelationRequest> {
    tagRelationRequest Info;
    bool Result{};
    WIRE_FIELDS(Info, Result)
};

struct LC_Cmd_DelRelationRequest : ToClient<CMD_LC_DelRelationRequest> {
    u32 ID{};
    WIRE_FIELDS(ID)
};
