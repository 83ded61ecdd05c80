#include "social/chat/chat_window.h"

#include <cfloat>
#include <cmath>
#include <span>

#include "base/format.h"
#include "base/text.h"
#include "core/game_tools.h"
#include "core/global_hall_ui_mgr.h"
#include "player_data/chat/chat_markers.h"
#include "social/chat/chat_message.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_input.h"
#include "ui/pointer/hit_area.h"
#include "ui/scrolling/grid.h"
#include "ui/scrolling/scroll_view.h"
#include "ui/scrolling/spring.h"
#include "ui/tweens/tween.h"
#include "ui/widgets/label.h"
#include "ui/widgets/sprite.h"

namespace {

constexpr Color VoiceLengthColor{0.91f, 0.96f, 1, 1};

// Halves of the area are whole units, as its coordinates are.
f32 Half(f32 length) {
    return std::trunc(length / 2);
}

Vec3 At(Vec2 point) {
    return {point, 0};
}

f32 WidthOf(const Node& node) {
    const Ref<Widget> shown = node.Get<Widget>();
    return shown ? shown->Width() : 0;
}

// The sprite of an expression, or of the voice picture. The name comes from another player, so one that we do not
// know draws nothing and keeps the template's size.
void ShowMarker(Sprite& sprite, const std::string& name) {
    const bool known = ChatMarkers::IsExpression(name) || name == ChatMessage::mSpackIcon;
    const Picture* picture = known ? Pictures::TryFind(name) : nullptr;
    if (!picture) {
        sprite.SetPicture(Picture());
        return;
    }
    sprite.SetPicture(*picture);
    sprite.UseNaturalSize();
}

f32 HeightOf(const Node& node) {
    const Ref<Widget> shown = node.Get<Widget>();
    return shown ? shown->Height() : 0;
}

// A line's characters with a placeholder for each picture, the pictures, and their widths.
struct PicturedText {
    std::vector<TextCharacter> characters;
    std::vector<Ref<Node>> pictures;
    std::vector<f32> widths;
};

// Draws the pictures of the markers into the line. A '~' of the sender's own that no marker is left for draws nothing.
PicturedText DrawPictures(const ChatMessage::Cut& cut, const Ref<Node>& line, const Node& pictureTemplate) {
    PicturedText text;
    for (const char32_t c : cut.chats) {
        if (c != ChatMessage::expression) {
            text.characters.push_back({c});
            continue;
        }
        if (text.pictures.size() >= cut.Markers.size())
            continue;
        const Ref<Node> copy = pictureTemplate.Clone(line);
        copy->SetScale(1);
        copy->SetActive(true);
        const Ref<Sprite> picture = copy->Get<Sprite>();
        picture->SetPivot(Pivot::BottomLeft);
        picture->Depth = ChatWindow::PictureDepth;
        ShowMarker(*picture, ChatMessage::MarkerName(cut.Markers[text.pictures.size()]));
        text.pictures.push_back(copy);
        text.widths.push_back(picture->Width());
        text.characters.push_back({TextLayout::Placeholder});
    }
    return text;
}

// One run of letters of a row, in a copy of the text template.
Ref<Node> DrawRun(std::span<const TextCharacter> characters, const TextLayout::Piece& piece, const Node& textTemplate,
                  const Ref<Node>& line) {
    const Ref<Node> copy = textTemplate.Clone(line);
    copy->SetScale(1);
    copy->SetActive(true);
    const Ref<Label> run = copy->Get<Label>();
    run->Depth = ChatWindow::TextDepth;
    run->SetPivot(Pivot::BottomLeft);
    std::u32string text;
    for (std::size_t i = piece.Begin; i < piece.End; ++i)
        text += characters[i].Code;
    run->SetText(ToUtf8(text));
    return copy;
}

}  // namespace

Picture ChatWindow::BuiltInHead(u32 faceId) {
    return GlobalHallUIMgr::Instance().GetFaceTexture(faceId < GlobalHallUIMgr::BuiltInHeads ? faceId : 0, 0);
}

void ChatWindow::FindChatParts() {
    Node& root = GetNode();
    widget = root.Find<Widget>("Friends/ChatsView/widget");
    mChatsClone = root.Find("Friends/ChatsView/Clone");
    mChatsGrid = root.Find("Friends/ChatsView/Grid");
    mChatPanel = root.Find("Friends/ChatsView");
    mChatScrollView = root.Find<ScrollView>("Friends/ChatsView");
    mChatBar = root.Find<Slider>("Friends/chatbar");
    m_InputContent = root.Find<TextInput>("Friends/Button/spack");
    mButtonExpression = root.Find("Friends/Expression");
    m_NoLines = root.Find("Friends/NoLines");
    if (mChatPanel)
        mChatPanel->GetOrAdd<Spring>().SetEnabled(false);
    OnClick("Friends/Button/expression", [this] { OnExpression(); });
    OnClick("Friends/Expression/mask", [this] {
        if (mButtonExpression)
            mButtonExpression->SetActive(false);
    });
}

void ChatWindow::ResetChatArea() {
    ClearMessages();
    TotalHeight = 0;
    IsSpringPanelNo = true;
    mExpressionInit = true;
}

void ChatWindow::ShowWhetherEmpty() {
    if (m_NoLines)
        m_NoLines->SetActive(HasSomeoneToHear() && m_ChatLogList.empty() && m_NOChatLogList.empty());
}

void ChatWindow::SwitchPlayerMessages() {
    ShowWhetherEmpty();
    if (m_NOChatLogList.empty())
        return;
    // A reader who sees every line is at the newest end, though the bar of a list with nothing to scroll reads 0; so
    // is one whom the area is still gliding there for the lines before.
    const Ref<Spring> gliding = mChatPanel ? mChatPanel->Get<Spring>() : Ref<Spring>();
    m_FollowsNewest = (mChatScrollView && mChatScrollView->Limits().height < 1) || (gliding && gliding->IsEnabled());
    for (const ChatLine& line : m_NOChatLogList) {
        if (!line->m_ChatsObject && mChatsClone && mChatsGrid && widget)
            LayOut(*line);
        m_ChatLogList.push_back(line);
    }
    m_NOChatLogList.clear();
    ShowWhetherEmpty();
    UpdateBar();
}

// Where one line stands, in the chat area's units: own lines run leftwards from the head at the right edge, other
// players' rightwards from the head at the left edge, and a row is full once its run reaches the room left beside the
// head.
struct ChatWindow::LineFrame {
    bool own;
    f32 top;        // Y0, the top of the area.
    f32 headWidth;  // HW.
    f32 room;       // D, the widest run of a row.
    f32 leftEdge;   // X0 - W/2.
};

// What the text's flow left: the rows with the runs and pictures on each, and the first picture for a voice line.
struct ChatWindow::TextFlow {
    f32 height = 0;      // L, of the rows so far.
    bool oneRow = true;  // F, whether the text stayed on its first row.
    std::vector<Ref<Node>> firstRow;
    std::vector<std::vector<Ref<Node>>> rows = std::vector<std::vector<Ref<Node>>>(1);
    std::string firstName;
    Ref<Sprite> firstPicture;
};

void ChatWindow::LayOut(ChatInfo& info) {
    const Ref<Node> line = mChatsClone->Clone(mChatsGrid);
    line->SetScale(1);
    info.m_ChatsObject = line;
    const Ref<Sprite> headFarm = line->Find<Sprite>("Head");
    const Ref<Sprite> avatar = line->Find<Sprite>("Head/head");
    const Ref<Label> name = line->Find<Label>("Head/name");
    const Ref<Sprite> bubble = line->Find<Sprite>("Bg");
    const Ref<Label> time = line->Find<Label>("time");
    const Ref<Node> textTemplate = line->Find("context");
    const Ref<Node> pictureTemplate = line->Find("expression");
    if (!headFarm || !avatar || !name || !bubble || !time || !textTemplate || !pictureTemplate)
        return;

    ShowSender(info, *name, *avatar);
    const ChatMessage::Cut cut = ChatMessage::RegexGroup(info.m_ChatStr);
    const LineFrame frame = PlaceHead(info, *headFarm, *avatar, *name, *bubble, *time);
    TextFlow flow = FlowText(cut, frame, line, *bubble, *textTemplate, *pictureTemplate);
    bubble->SetHeight(flow.height - m_Style.BubbleReduction);

    const bool own = frame.own;
    bool voice = false;
    if (m_Style.VoiceOnEveryLine || flow.oneRow)
        voice = CheckVoice(flow.firstName, *bubble, flow.firstPicture, own, flow.firstRow);
    if (flow.oneRow && !voice) {
        f32 accumulated = 0;
        if (own) {
            for (auto object = flow.firstRow.rbegin(); object != flow.firstRow.rend(); ++object)
                SetFirstLine(**object, accumulated, own, *headFarm, m_Style.AlignOffset);
        } else {
            for (const Ref<Node>& object : flow.firstRow)
                SetFirstLine(*object, accumulated, own, *headFarm, m_Style.AlignOffset);
        }
    } else if (!flow.oneRow && !voice) {
        FitRows(flow.rows, *bubble, own);
    }

    line->SetActive(true);
    TotalHeight -= static_cast<int>(m_Style.LineGap);
    line->SetPosition({0, static_cast<f32>(TotalHeight) - FirstLineDrop, 0});
    TotalHeight -= static_cast<int>(flow.height);
}

ChatWindow::LineFrame ChatWindow::PlaceHead(const ChatInfo& info, Sprite& headFarm, Sprite& avatar, Label& name,
                                            Sprite& bubble, Label& time) const {
    const ChatLayoutStyle& style = m_Style;
    const bool own = info.m_IsMySelf;
    const Vec3 area = widget->GetNode().Position();
    const f32 X0 = area.x;
    const f32 W = widget->Width();
    const f32 Y0 = area.y + Half(widget->Height());
    const f32 HW = headFarm.Width();
    const f32 HH = headFarm.Height();
    const f32 left = X0 - Half(W);
    const f32 right = X0 + Half(W) - HW;

    headFarm.SetPivot(Pivot::BottomLeft);
    time.SetText(info.m_DataTime);
    time.GetNode().SetPosition(At(style.TimePosition));
    avatar.GetNode().SetPosition(At(style.AvatarPosition));
    name.SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    bubble.SetPivot(own ? Pivot::TopRight : Pivot::TopLeft);
    if (own) {
        headFarm.GetNode().SetPosition(At(Vec2(right, Y0) + style.OwnHeadShift));
        name.GetNode().SetPosition(At(style.OwnName));
        bubble.GetNode().SetPosition(At(Vec2(right, Y0 + Half(HH)) + style.OwnBubbleShift));
    } else {
        headFarm.GetNode().SetPosition(At(style.OtherHead.value_or(Vec2(left, Y0))));
        name.GetNode().SetPosition(At(style.OtherName));
        bubble.GetNode().SetPosition(At(style.OtherBubble.value_or(Vec2(left + HW, Y0 + Half(HH)))));
    }
    return {own, Y0, HW, W - HW, left};
}

ChatWindow::TextFlow ChatWindow::FlowText(const ChatMessage::Cut& cut, const LineFrame& frame, const Ref<Node>& line,
                                          Sprite& bubble, const Node& textTemplate, const Node& pictureTemplate) const {
    TextFlow flow;
    if (cut.chats.empty())
        return flow;
    const PicturedText text = DrawPictures(cut, line, pictureTemplate);
    if (!text.pictures.empty()) {
        flow.firstPicture = text.pictures.front()->Get<Sprite>();
        flow.firstName = ChatMessage::MarkerName(cut.Markers.front());
    }

    // The whole line is measured at once, in the letters of the text template, and broken into rows as wide as the
    // room beside the head.
    TextFrame room{.Room = {frame.room - frame.headWidth, 0}, .Wraps = true, .WhenFull = Overflow::Spill};
    if (const Ref<Label> look = textTemplate.Get<Label>()) {
        room.Weight = look->Style().Weight;
        room.FontSize = look->Style().FontSize;
    }
    TextLayout layout;
    layout.Arrange(text.characters, room, text.widths);

    // The first row takes the row height of the style; each further one the pitch of its letters, or the height of its
    // tallest picture.
    std::size_t placed = 0;
    for (std::size_t k = 0; k < layout.Lines().size(); ++k) {
        const std::vector<TextLayout::Piece> pieces = layout.Pieces(layout.Lines()[k]);
        if (k > 0) {
            f32 pitch = layout.LinePitch();
            std::size_t picture = placed;
            for (const TextLayout::Piece& piece : pieces) {
                if (piece.IsPlaceholder)
                    pitch = std::max(pitch, HeightOf(*text.pictures[picture++]));
            }
            flow.height += pitch;
            flow.rows.emplace_back();
        }
        for (const TextLayout::Piece& piece : pieces) {
            const Ref<Node> object =
                piece.IsPlaceholder ? text.pictures[placed++] : DrawRun(text.characters, piece, textTemplate, line);
            PlacePiece(*object, piece, frame, frame.top - flow.height);
            if (k == 0)
                flow.firstRow.push_back(object);
            flow.rows.back().push_back(object);
        }
    }
    flow.oneRow = layout.Lines().size() == 1;
    flow.height += m_Style.RowHeight;
    if (flow.oneRow)
        bubble.SetWidth(frame.headWidth + layout.Lines().front().Width - m_Style.BubbleMargin);
    return flow;
}

// Where the flow leaves a piece that starts `piece.X` into its row: r, the signed run of the row, is then
// -(HW + X) on an own line and HW + X on another.
void ChatWindow::PlacePiece(Node& object, const TextLayout::Piece& piece, const LineFrame& frame, f32 y) const {
    const f32 r = frame.own ? -(frame.headWidth + piece.X) : frame.headWidth + piece.X;
    const Vec2 at{frame.leftEdge + (frame.own ? -r : r), y};
    const Vec2 shift = piece.IsPlaceholder ? (frame.own ? m_Style.OwnPicture : m_Style.OtherPicture)
                                           : (frame.own ? m_Style.OwnLabel : m_Style.OtherLabel);
    object.SetPosition(At(at + shift));
}

// A line of several rows: each row's runs and pictures side by side from one left edge, and the bubble round the widest
// row with the same room on both sides. Another player's rows start where the flow began them; one's own are set in
// the bubble, which keeps its edge by the head.
void ChatWindow::FitRows(const std::vector<std::vector<Ref<Node>>>& rows, Sprite& bubble, bool own) const {
    f32 widest = 0;
    for (const auto& row : rows) {
        f32 width = 0;
        for (const Ref<Node>& object : row)
            width += WidthOf(*object);
        widest = std::max(widest, width);
    }
    const f32 edge = bubble.GetNode().Position().x;
    f32 start = edge + RowPadding;
    if (!own && !rows.front().empty() && rows.front().front()->Position().x - edge >= RowPadding / 2)
        start = rows.front().front()->Position().x;
    const f32 padding = own ? RowPadding : start - edge;
    if (own)
        start = edge - padding - widest;
    bubble.SetWidth(widest + 2 * padding);
    for (const auto& row : rows) {
        f32 x = start;
        for (const Ref<Node>& object : row) {
            object->SetPosition({x, object->Position().y, object->Position().z});
            x += WidthOf(*object);
        }
    }
}

void ChatWindow::SetFirstLine(Node& obj, f32& tmpwid, bool IsMySelf, const Widget& headFarm, f32 frame) const {
    const f32 X0 = widget->GetNode().Position().x;
    const f32 W = widget->Width();
    const f32 HW = headFarm.Width();
    f32 x = 0;
    if (IsMySelf) {
        tmpwid += WidthOf(obj);
        x = X0 + Half(W) - HW - frame - tmpwid - m_Style.AlignOwn;
    } else {
        x = frame + X0 - Half(W) + HW + tmpwid + m_Style.AlignOther;
        tmpwid += WidthOf(obj);
    }
    obj.SetPosition({x, obj.Position().y + m_Style.RowShift, obj.Position().z});
}

bool ChatWindow::CheckVoice(const std::string& icon, Sprite& bgObj, Ref<Sprite> sprite, bool isMySelf,
                            const std::vector<Ref<Node>>& obj) {
    const std::vector<std::string> pieces = Split(icon, ChatMessage::mVoiceNameInv, EmptyPieces::Drop);
    if (pieces.size() < 2 || pieces.front() != ChatMessage::mSpackIcon || !sprite)
        return false;
    Node& picture = sprite->GetNode();
    sprite->SetSprite(ChatMessage::mSpackIcon);
    sprite->UseNaturalSize();
    picture.SetName(std::string(ChatMessage::mSpackIcon));
    AlphaTween& pulse = picture.GetOrAdd<AlphaTween>();
    pulse.From = 0.4f;
    pulse.To = 1;
    pulse.Duration = 0.6f;
    pulse.Repeats = Repeat::PingPong;
    pulse.SetEnabled(false);

    const Vec3 at = bgObj.GetNode().Position();
    if (isMySelf) {
        picture.SetPosition({at.x - 50 - sprite->Width(), picture.Position().y, 0});
    } else {
        sprite->FlipX = true;
        picture.SetPosition({at.x + sprite->Width() + 50, picture.Position().y, 0});
    }
    // The bubble holds the picture, with room to spare on its far side.
    bgObj.SetWidth(std::max(bgObj.Width(), 70 + 2 * sprite->Width()));
    bgObj.GetNode().SetName(pieces[1]);
    bgObj.GetNode().GetOrAdd<HitArea>();

    f32 accumulated = 0;
    for (auto object = obj.rbegin(); object != obj.rend(); ++object) {
        const Ref<Label> length = (*object)->Get<Label>();
        if (!length)
            continue;
        // The text carries the mark of seconds before the number; it reads after it, as 6".
        if (const std::string written = length->Text(); written.starts_with('"'))
            length->SetText(written.substr(1) + '"');
        length->SetColor(VoiceLengthColor);  // Beside the bubble, on the dark chat area.
        accumulated += WidthOf(**object);
        const f32 x = isMySelf ? at.x - bgObj.Width() - accumulated : at.x + bgObj.Width() + accumulated;
        (*object)->SetPosition({x, (*object)->Position().y, 0});
    }
    return true;
}

void ChatWindow::UpdateBar() {
    if (!mChatPanel || !mChatScrollView)
        return;
    // The newest end of the list.
    const Vec2 target{mChatScrollView->Offset().x, mChatScrollView->Limits().Max().y};
    f32 strength = 10;
    if (IsSpringPanelNo) {
        strength = FLT_MAX;
        IsSpringPanelNo = false;
        if (m_Style.FirstScrollSetsBar && mChatBar)
            mChatBar->SetValue(1);
        mChatScrollView->SetEnabled(true);
    }
    const f32 bar = mChatBar ? mChatBar->Value() : mChatScrollView->Progress();
    if (std::exchange(isUpdateBar, false) || bar >= 0.95f || std::exchange(m_FollowsNewest, false) ||
        strength == FLT_MAX) {
        Spring::Start(*mChatPanel, target, strength);
    } else if (bar <= 0.02f && mChatBar) {
        // The reader stays where they are, and the bar leaves its very end.
        mChatScrollView->ShowBarValue(0.022f);
    }
}

void ChatWindow::ClearMessages(const ChatLine& varInfo) {
    if (varInfo) {
        std::erase(m_ChatLogList, varInfo);
        if (varInfo->m_ChatsObject)
            varInfo->m_ChatsObject->Destroy();
        varInfo->m_ChatsObject = nullptr;
        return ShowWhetherEmpty();
    }
    for (const ChatLine& line : m_ChatLogList) {
        if (line->m_ChatsObject)
            line->m_ChatsObject->Destroy();
        line->m_ChatsObject = nullptr;
    }
    m_ChatLogList.clear();
    m_NOChatLogList.clear();
    ShowWhetherEmpty();
}

void ChatWindow::SetFirstHeadOf(u32 userId, const Picture& picture) {
    for (const ChatLine& line : m_ChatLogList) {
        if (line->m_UserID != userId || !line->m_ChatsObject)
            continue;
        if (const Ref<Sprite> head = line->m_ChatsObject->TryFind<Sprite>("Head/head"))
            head->SetPicture(picture ? picture : BuiltInHead(0));
        return;
    }
}

void ChatWindow::InitExression() {
    if (!mExpressionInit)
        return;
    mExpressionInit = false;
    const Ref<Node> grid = GetNode().Find("Friends/Expression/view/grid");
    const Ref<Node> clone = GetNode().Find("Friends/Expression/view/clone");
    if (!grid || !clone)
        return;
    for (int i = 1; i <= ChatMessage::ExpressionCount; ++i) {
        const Ref<Node> copy = clone->Clone(grid);
        copy->SetName(std::string(ChatMessage::left) + Format("q{0}", i) + std::string(ChatMessage::right));
        copy->SetScale(1);
        copy->SetActive(true);
        if (const Ref<Sprite> face = copy->Get<Sprite>())
            face->SetSprite(Format("q{0}", i));
        copy->GetOrAdd<HitArea>();
        OnClick(copy, [this](Node& touched) { OnClickExprssion(touched); });
    }
    if (const Ref<Grid> arranging = grid->Get<Grid>())
        arranging->Arrange();
}

void ChatWindow::OnExpression() {
    InitExression();
    if (mButtonExpression)
        mButtonExpression->SetActive(!mButtonExpression->IsActive());
}

void ChatWindow::OnClickExprssion(Node& expression) {
    if (mButtonExpression)
        mButtonExpression->SetActive(false);
    if (!m_InputContent)
        return;
    const std::string& marker = expression.Name();
    const std::string text = m_InputContent->Text();
    const std::size_t limit = m_InputContent->Limit();
    if (limit != 0 && Utf16Length(text) > limit - std::min(limit, Utf16Length(marker)))
        return;
    m_InputContent->SetText(text + marker);
}
