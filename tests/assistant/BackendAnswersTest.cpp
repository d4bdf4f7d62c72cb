#include "assistant/backends/AnswerSchema.h"
#include "assistant/backends/ClaudeClient.h"
#include "assistant/backends/LocalModels.h"
#include "assistant/backends/ModelHost.h"
#include "assistant/backends/OnDeviceModel.h"
#include "support/PrintQt.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace quillon {

using namespace Qt::Literals::StringLiterals;

namespace {

using Claude = ClaudeError::Kind;
using OnDevice = AIError::Kind;

/// What was answered, or the sentence about why not.
template <typename T, typename E>
QString said(const std::expected<T, E>& answer) {
    if (!answer)
        return answer.error().description();
    if constexpr (std::is_same_v<T, QString>)
        return *answer;
    else
        return answer->text;
}

TEST(ClaudeAnswers, MeanWhatTheirStatusAndBodySay) {
    const struct {
        int status;
        const char* body;
        QString said;
    } rows[] = {
        {200, R"({"content":[{"type":"thinking","thinking":"x","text":"no"},
                  {"type":"text","text":"A"},{"type":"text","text":"B"}]})",
         u"AB"_s},
        {200, R"({"stop_reason":"max_tokens","content":[{"type":"text","text":"A"}]})",
         u"Claude's answer was cut short. Try a simpler request."_s},
        {200, R"({"stop_reason":"refusal"})", u"Claude declined to answer that one."_s},
        {200, R"({"content":[{"type":"text","text":""}]})",
         u"Claude's reply didn't make sense to Quillon. Try rephrasing."_s},
        {200, R"({"content":"A"})",
         u"Claude's reply didn't make sense to Quillon. Try rephrasing."_s},
        {200, "[]", u"Claude's reply didn't make sense to Quillon. Try rephrasing."_s},
        {200, "", u"Claude's reply didn't make sense to Quillon. Try rephrasing."_s},
        {201, R"({"content":[{"type":"text","text":"A"}]})", u"Claude returned an error (201)."_s},
        {401, R"({"error":{"message":"bad key"}})",
         u"Claude didn't accept that API key. Check it in Settings → Dobbin → Advanced."_s},
        {403, "",
         u"Claude didn't accept that API key. Check it in Settings → Dobbin → Advanced."_s},
        {429, "", u"Claude is rate-limiting this key. Try again in a minute."_s},
        {500, "", u"Claude returned an error (500)."_s},
        {500, R"({"error":{"message":"Internal error"}})", u"Internal error"_s},
        {500, R"({"error":{"message":7}})", u"Claude returned an error (500)."_s},
        {503, "", u"Claude is busy right now. Try again in a moment."_s},
        {529, R"({"error":{"message":"Overloaded"}})",
         u"Claude is busy right now. Try again in a moment."_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(said(ClaudeClient::parse(row.body, row.status)), row.said)
            << row.status << ' ' << row.body;
    const auto reply = ClaudeClient::parse(
        R"({"content":[{"type":"text","text":"A"}],"usage":{"input_tokens":3,"output_tokens":5}})",
        200);
    ASSERT_TRUE(reply);
    EXPECT_EQ(*reply, (ClaudeClient::Reply{.text = u"A"_s, .inputTokens = 3, .outputTokens = 5}));
}

TEST(LocalAnswers, MeanWhatTheirStatusAndBodySay) {
    const QByteArray schema = R"({"type":"object","properties":{"name":{"type":"string"}},
                                  "required":["name"],"additionalProperties":false})";
    const QString muddled = u"Dobbin got muddled with that one. Try rephrasing it."_s;
    const QString tooLong = u"That was too much to read in one go. Try a narrower question."_s;
    const struct {
        int status;
        const char* body;
        bool hasSchema;
        QString said;
    } rows[] = {
        {200, R"({"message":{"content":"A"},"done_reason":"stop"})", false, u"A"_s},
        {200, R"({"message":{"content":""}})", false, muddled},
        {200, "{\"message\":{\"content\":\"A\"}", false, muddled},
        {200, R"({"message":{"content":"{\"name\":\"a\"}"}})", true, u"{\"name\":\"a\"}"_s},
        {200, R"({"message":{"content":"{\"name\":7}"}})", true, muddled},
        {200, R"({"message":{"content":"{\"name\":\"a\",\"run\":\"x\"}"}})", true, muddled},
        {200, R"({"message":{"content":"Sure! {\"name\":\"a\"}"}})", true, muddled},
        {200, R"({"message":{"content":"I can't","refusal":"no"}})", false,
         u"The on-device model declined to answer that one."_s},
        {200, R"({"message":{"content":"A"},"done_reason":"length"})", false, tooLong},
        {200, R"({"message":{"content":"A"},"remote_host":"https://x","model":"m"})", false,
         u"The model “m” doesn't run on this computer, so Dobbin doesn't use it. Choose another "
         "with “quillon model use”."_s},
        {400, R"({"error":"the input length exceeds the context length"})", false, tooLong},
        {500, R"({"error":"prompt too long; exceeded max context length by 4 tokens"})", false,
         tooLong},
        {500, R"({"error":"context deadline exceeded"})", false,
         u"The local model couldn't answer: context deadline exceeded"_s},
        {503, R"({"error":"server busy, please try again"})", false,
         u"The local model couldn't answer: server busy, please try again"_s},
        {503, R"({"error":"llm server loading model"})", false,
         u"The local model is loading. Dobbin will be ready soon."_s},
        {500, "", false, u"The local model couldn't answer: the server returned an error (500)."_s},
        {201, R"({"message":{"content":"A"}})", false,
         u"The local model couldn't answer: the server returned an error (201)."_s},
    };
    for (const auto& row : rows)
        EXPECT_EQ(said(OnDeviceModel::parse(row.body, row.status,
                                            row.hasSchema ? std::optional(schema) : std::nullopt)),
                  row.said)
            << row.status << ' ' << row.body;
}

TEST(BackendErrors, SayTheRest) {
    EXPECT_EQ((ClaudeError{.kind = Claude::network, .status = 0, .detail = u"no"_s}.description()),
              u"Couldn't reach Claude: no"_s);
    EXPECT_EQ((ClaudeError{.kind = Claude::noKey}.description()),
              u"Add your Claude API key in Settings → Dobbin → Advanced."_s);
    EXPECT_EQ((AIError{.kind = OnDevice::onDevice, .detail = u"no"_s}.description()),
              u"Apple Intelligence couldn't answer: no"_s);
    EXPECT_EQ(label(ClaudeModel::opus), u"Claude Opus 5.5"_s);
}

TEST(OnDeviceStatus, SendsNobodyInAWindowToATerminalForWhatTheSettingsDo) {
    for (int kind = 0; kind <= int(LocalModelState::Kind::ready); ++kind) {
        const LocalModelState state{.kind = LocalModelState::Kind(kind), .name = u"a"_s};
        EXPECT_EQ(statusOf(state).kind, statusOf(state, SaidIn::window).kind);
        EXPECT_FALSE(statusOf(state, SaidIn::window).message.contains(u"quillon model pull"_s));
    }
}

TEST(OnDeviceStatus, NamesItsReasons) {
    using System = SystemModelState;
    using enum OnDeviceStatus::Kind;
    const std::pair<System, OnDeviceStatus> system[] = {
        {System::systemTooOld, {unsupported, u"Dobbin needs macOS 26 with Apple Intelligence."_s}},
        {System::ready, {available, {}}},
        {System::notEligible,
         {unsupported, u"This Mac can't run Apple Intelligence, so Dobbin isn't available."_s}},
        {System::notEnabled,
         {needsSetup, u"Turn on Apple Intelligence in System Settings to use Dobbin."_s}},
        {System::downloading,
         {needsSetup, u"Apple Intelligence is still downloading. Dobbin will be ready soon."_s}},
        {System::other, {needsSetup, u"Apple Intelligence isn't available right now."_s}},
    };
    for (const auto& [state, status] : system)
        EXPECT_EQ(statusOf(state), status) << status.message.toStdString();
    using Local = LocalModelState::Kind;
    EXPECT_EQ(statusOf(LocalModelState{.kind = Local::downloading, .name = u"%2"_s, .percent = 42})
                  .message,
              u"The local model is still downloading (42%). Dobbin will be ready soon."_s);
    EXPECT_EQ(statusOf(LocalModelState{.kind = Local::ready, .name = u"m"_s}),
              (OnDeviceStatus{available, {}}));
}

TEST(Conversation, BecomesOnePrompt) {
    using enum AIMessage::Role;
    EXPECT_EQ(OnDeviceModel::flatten({}), QString());
    EXPECT_EQ(OnDeviceModel::flatten({{assistant, u"Hi"_s}}), u"Hi"_s);
    EXPECT_EQ(OnDeviceModel::flatten(
                  {{user, u"Hi"_s}, {assistant, u"Hello"_s}, {user, u"Where did it go?"_s}}),
              u"Earlier in this conversation:\nUser: Hi\nDobbin: Hello\n\nWhere did it go?"_s);
}

TEST(AnswerSchema, TakesWhatFitsAndNothingElse) {
    const char* const list = R"({"type":"array","items":{"type":"object","required":["id"],
        "properties":{"id":{"type":"integer"},"k":{"enum":["a",null]}},
        "additionalProperties":{"type":"string"}}})";
    const struct {
        const char* schema;
        const char* answer; ///< within an array
        bool fits;
    } rows[] = {
        {R"({"type":"string"})", R"(["a"])", true},
        {R"({"type":"string"})", "[1]", false},
        {R"({"type":["string","null"]})", "[null]", true},
        {R"({"type":["string","null"]})", "[false]", false},
        {R"({"type":"integer"})", "[2.0]", true},
        {R"({"type":"integer"})", "[2.5]", false},
        {R"({"type":"number"})", "[2.5]", true},
        {R"({"type":"number"})", R"(["2"])", false},
        {R"({"type":"boolean"})", "[true]", true},
        {R"({"type":"boolean"})", "[1]", false},
        {R"({"type":"object"})", "[[]]", false},
        {R"({"type":"array"})", "[{}]", false},
        {R"({"type":"dream"})", R"(["a"])", false},
        {R"({"enum":["a","b"]})", R"(["b"])", true},
        {R"({"enum":["a","b"]})", R"(["c"])", false},
        {R"({"description":"anything"})", "[{}]", true},
        {R"({"additionalProperties":false})", R"([{"x":1}])", false},
        {list, R"([[{"id":1,"k":"a","more":"text"},{"id":2,"k":null}]])", true},
        {list, R"([[{"id":1},{"k":"a"}]])", false},
        {list, R"([[{"id":"1"}]])", false},
        {list, R"([[{"id":1,"k":"b"}]])", false},
        {list, R"([[{"id":1,"more":2}]])", false},
        {list, R"([[7]])", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(fits(QJsonDocument::fromJson(row.answer)[0],
                       QJsonDocument::fromJson(row.schema).object()),
                  row.fits)
            << row.schema << ' ' << row.answer;
}

TEST(ModelHost, KeepsTheKeySafeAndLocalModelsLocal) {
    const struct {
        const char* host;
        bool cloud;
        bool local;
    } rows[] = {
        {"https://api.anthropic.com", true, false},
        {"https://api.example.com:8443/", true, false},
        {" http://127.0.0.1:1234\n", true, true},
        {"http://127.8.9.10", true, true},
        {"http://[::1]:11434", true, true},
        {"HTTP://LocalHost:11434", true, true},
        {"https://localhost", true, true},
        {"http://api.example.com", false, false},
        {"http://localhost.example.com", false, false},
        {"http://127.0.0.1.example.com", false, false},
        {"http://128.0.0.1", false, false},
        {"http://0.0.0.0:11434", false, false},
        {"http://[::]", false, false},
        {"http://127.0.0.1@example.com", false, false},
        {"https://user:word@example.com", false, false},
        {"https://example.com/v2", false, false},
        {"https://example.com?x=1", false, false},
        {"ftp://127.0.0.1", false, false},
        {"127.0.0.1:11434", false, false},
        {"https://", false, false},
        {"", false, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cloudHost(QString::fromLatin1(row.host)).has_value(), row.cloud) << row.host;
        EXPECT_EQ(localHost(QString::fromLatin1(row.host)).has_value(), row.local) << row.host;
    }
}

TEST(LocalModels, AreThoseThatRunHere) {
    const auto models = installedModels(R"({"models":[
        {"name":"a:latest","size":5},{"name":"gpt-oss:120b-cloud"},{"name":"glm:CLOUD"},
        {"name":"b:7b","remote_host":"https://x"},{"name":"c","remote_model":"c"},{"size":3},
        {"name":"cloudy:7b"}]})");
    ASSERT_TRUE(models);
    EXPECT_EQ(*models, (QList<LocalModel>{{u"a:latest"_s, 5, false},
                                          {u"gpt-oss:120b-cloud"_s, 0, true},
                                          {u"glm:CLOUD"_s, 0, true},
                                          {u"b:7b"_s, 0, true},
                                          {u"c"_s, 0, true},
                                          {u"cloudy:7b"_s, 0, false}}));
    EXPECT_EQ(findModel(*models, u"a"_s)->name, u"a:latest"_s);
    EXPECT_FALSE(findModel(*models, u"b"_s));
    EXPECT_EQ(installedModels(R"({"models":null})"), QList<LocalModel>());
    EXPECT_FALSE(installedModels("<html>"));
    EXPECT_FALSE(installedModels("{}"));
}

} // namespace
} // namespace quillon
