// A signed-in client on the embedded backend or on a real one, and the means to wait for it.
#pragma once

#include <thread>

#include <gmock/gmock.h>

#include "backend/backend_process.h"
#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"

namespace Engine {
inline void PrintTo(const Json& value, std::ostream* out) {
    *out << value.Dump();
}
}  // namespace Engine

namespace Platform {

inline Json operator""_json(const char* text, size_t size) {
    return Json::Parse({text, size});
}

// The condition is tested before each frame, so one that already holds runs no frame. The limit of
// 60 seconds is wall time, and passing it throws instead of hanging the test run.
inline void RunUntil(const std::function<bool()>& isDone) {
    using namespace std::chrono;
    for (const auto giveUp = steady_clock::now() + 60s; !isDone(); std::this_thread::sleep_for(100us)) {
        if (steady_clock::now() > giveUp) throw std::runtime_error("Waited in vain");
        // Engine time moves by a fixed 1/60 s a pass while the loop sleeps for about 100 µs, so
        // waits counted in frame time can end much sooner than in real time.
        Frame::Run(1.0f / 60);
    }
}

template <class T>
T Await(Task<T> task) {
    // A task that is already over when handed in fails the test, though its result is still
    // returned.
    EXPECT_TRUE(task.IsRunning()) << "A task ended inside the call that started it";
    RunUntil([&] { return !task.IsRunning(); });
    return task.Result();
}

// The code of the error that the task ends with; nothing when it succeeds.
template <class Error = DatabaseError, class T>
std::optional<decltype(Error::code)> ErrorCode(Task<T> task) {
    try {
        // An error of a type unrelated to Error passes through, as does the timeout of RunUntil.
        Await(task);
        return std::nullopt;
    } catch (const Error& error) {
        return error.code;
    }
}

inline DatabaseReference At(OnlineClient& client, const std::string& instance, const std::string& path) {
    return client.GetDatabase(instance).Root().Child(path);
}

class OnlineTest : public testing::Test, public Owner {
protected:
    // The order matters: the rules are written before the backend process and Restart take their
    // path, and the URL is overridden before Restart connects.
    void SetUp() override {
        if (HasOpenRules()) rules = WriteOpenRules(DataFolder::File("open-rules"));
        if (IsOverHttp())
            Settings::Override(
                "backend.url",
                process.emplace(DataFolder::File("server"), BackendOptions{.rules = rules}).Url());
        Restart();
        Await(Me().auth.SignInAnonymously());
    }

    void TearDown() override {
        // The client disconnects before the process is stopped, and a fault still in the log fails
        // the test.
        Online::Disconnect();
        EXPECT_TRUE(!process || process->Stop());
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
    }

    virtual bool IsOverHttp() const { return false; }
    virtual bool HasOpenRules() const { return true; }
    // Connects with the same seed and rules each time but does not sign in; SetUp does that
    // afterwards.
    void Restart() const { Online::Connect({.seed = 1, .rules = rules}); }
    static OnlineClient& Me() { return Online::Client(); }

    static std::unique_ptr<OnlineClient> NewPlayer() {
        auto client = Online::NewClient();
        Await(client->auth.SignInAnonymously());
        return client;
    }

    Credential LogIn(OnlineClient& client, const std::string& name) {
        SocialLogin& login = client.socialLogin;
        // The handler refers to login and name, so it is subscribed before LogIn can ask for the
        // dialog and cancelled before this method returns. Left in place, it could answer a later
        // login with the wrong name.
        const Subscription dialog =
            login.OnDialogRequested.Subscribe(*this, [&] { login.Submit(name, "hunter2"); });
        Await(login.LogIn());
        dialog.Cancel();
        return login.GetCredential();
    }

    std::optional<BackendProcess> process;
    std::filesystem::path rules;  // Empty for the built-in ones.
};

class OverHttp : public OnlineTest {
    bool IsOverHttp() const override { return true; }
};

class BothWays : public OnlineTest, public testing::WithParamInterface<bool> {
    bool IsOverHttp() const override { return GetParam(); }
};

#define RUN_BOTH_WAYS(Suite)                           \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(), \
                             [](auto info) { return info.param ? "Http" : "Embedded"; })

}  // namespace Platform
