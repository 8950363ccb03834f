/*
 * Drives the rendering plug-in through its COM surface, from the class object to the factory and
 * on to the plug-in object and the helpers published to it. The fixture loads the module for each
 * test, and the tests then check result codes, cleared out-pointers and reference counts. The
 * counts show who still holds an object, so each reference a test takes has to be given back
 * before they are compared. The wait before unloading is tested on the functions themselves,
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "hosts/ps-driver/driver_helper.h"
#include "hosts/ps-driver/render_plugin.h"
#include "plugin-render/class_factory.h"
#include "plugin-render/module/module_state.h"
#include "settings/schema/schema_signature.h"
#include "tests/plugin-render/render_test_support.h"
#include "winapi/kernel.h"

namespace {

class PluginModule : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(module.LoadModule(render_test::OstrakPath())); }

    // The caller owns the reference it gets and has to release it. The check is an EXPECT because
    // an ASSERT cannot stand in a function that returns a value.
    IClassFactory* factory() {
        IClassFactory* factory = nullptr;
        EXPECT_EQ(module.GetClassObject()(CLSID_OEMRENDER, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
                  S_OK);
        return factory;
    }

    // The pointer is borrowed: the module object keeps the reference and drops it in Unload, so
    // tests do not release it.
    IPrintOemPS2* plugin() {
        EXPECT_EQ(module.Create(), S_OK);
        return module.Plugin();
    }

    psdriver::RenderPlugin module;
};

TEST_F(PluginModule, ClassObjectIsGivenOnlyForTheRenderingClass) {
    EXPECT_EQ(module.GetClassObject()(CLSID_OEMRENDER, IID_IClassFactory, nullptr), E_OUTOFMEMORY);
    // The pointer starts out non-null, so that finding it null afterwards proves the refused call
    // cleared it.
    void* object = &module;
    EXPECT_EQ(module.GetClassObject()(CLSID_OEMUI, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    object = &module;
    EXPECT_EQ(module.GetClassObject()(CLSID_OEMRENDER, IID_IPrintOemPS, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(module.GetClassObject()(CLSID_OEMRENDER, IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
    // A count of zero shows that the caller's reference was the only one on the class object.
    EXPECT_EQ(unknown->Release(), 0u);
}

TEST_F(PluginModule, FactoryRefusesAggregationAndForeignInterfaces) {
    IClassFactory* classFactory = factory();
    void* object = &module;
    // The outer object only has to be non-null. It is no real IUnknown, so the factory must refuse
    // without calling through it.
    EXPECT_EQ(classFactory->CreateInstance(reinterpret_cast<IUnknown*>(&module), IID_IPrintOemPS2, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    object = &module;
    EXPECT_EQ(classFactory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(classFactory->CreateInstance(nullptr, IID_IPrintOemPS2, nullptr), E_POINTER);
    EXPECT_EQ(classFactory->Release(), 0u);
}

TEST_F(PluginModule, PluginAnswersItsThreeInterfaces) {
    IPrintOemPS2* object = plugin();
    for (const IID* iid : {&IID_IUnknown, &IID_IPrintOemPS, &IID_IPrintOemPS2}) {
        void* answer = nullptr;
        ASSERT_EQ(object->QueryInterface(*iid, &answer), S_OK);
        // All three interfaces share one pointer, which also keeps the identity COM asks of
        // IUnknown.
        EXPECT_EQ(answer, static_cast<void*>(object));
        object->Release();
    }
    void* answer = &module;
    EXPECT_EQ(object->QueryInterface(IID_IPrintOemDriverPS, &answer), E_NOINTERFACE);
    EXPECT_EQ(answer, nullptr);
    EXPECT_EQ(object->WritePrinter(nullptr, nullptr, 0, nullptr), E_NOTIMPL);
}

TEST_F(PluginModule, LockServerKeepsTheModuleButObjectsDoNot) {
    ASSERT_NE(plugin(), nullptr);
    EXPECT_EQ(module.CanUnloadNow()(), S_OK);
    IClassFactory* classFactory = factory();
    classFactory->LockServer(TRUE);
    EXPECT_EQ(module.CanUnloadNow()(), S_FALSE);
    classFactory->LockServer(FALSE);
    // The plug-in object and the factory are both still held here, yet the answer is S_OK again:
    // of the three, the lock alone changes it.
    EXPECT_EQ(module.CanUnloadNow()(), S_OK);
    classFactory->Release();
}

// The mark is state of the whole process and an answer does not reset it, so the quick answer has
// to be measured before the mark is set, and the second answer after it waits as long as the
// first.
TEST(PluginUnload, AfterATabJobEveryAnswerWaits100Ms) {
    using Clock = std::chrono::steady_clock;
    auto elapsed = [] {
        const auto start = Clock::now();
        EXPECT_EQ(ostrak::CanUnloadNow(), S_OK);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    EXPECT_LT(elapsed(), 50);
    ostrak::MarkTabJobSeen();
    EXPECT_GE(elapsed(), 100);
    EXPECT_GE(elapsed(), 100);
}

TEST_F(PluginModule, GetInfoModesAndBufferSizes) {
    IPrintOemPS2* object = plugin();
    const struct {
        const char* what;
        DWORD mode;
        DWORD size;
        bool buffer;
        HRESULT result;
        DWORD needed;
        DWORD error;
        DWORD value;
    } cases[] = {
        {"signature", OEMGI_GETSIGNATURE, 4, true, S_OK, 4, 0, 0x4457544E},
        {"signature, 3 bytes", OEMGI_GETSIGNATURE, 3, true, E_FAIL, 4, ERROR_INSUFFICIENT_BUFFER, 0},
        {"signature, no buffer", OEMGI_GETSIGNATURE, 4, false, E_FAIL, 4, ERROR_INSUFFICIENT_BUFFER, 0},
        {"version", OEMGI_GETVERSION, 8, true, S_OK, 4, 0, settings::SchemaSignature()},
        {"requested helpers", OEMGI_GETREQUESTEDHELPERINTERFACES, 4, true, S_OK, 4, 0, OEMPUBLISH_IPRINTCOREHELPER},
        {"publisher information", OEMGI_GETPUBLISHERINFO, 8, true, E_NOTIMPL, 8, 0, 0},
        {"interface version", OEMGI_GETINTERFACEVERSION, 4, true, E_FAIL, 0xEEEE, ERROR_INVALID_PARAMETER, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DWORD value = 0;
        // The odd start value shows whether the call wrote the size: a refused mode leaves 0xEEEE,
        // while a buffer of 3 bytes is told that 4 are needed.
        DWORD needed = 0xEEEE;
        SetLastError(0);
        EXPECT_EQ(object->GetInfo(c.mode, c.buffer ? &value : nullptr, c.size, &needed), c.result);
        EXPECT_EQ(needed, c.needed);
        EXPECT_EQ(GetLastError(), c.error);
        EXPECT_EQ(value, c.value);
    }
    SetLastError(0);
    DWORD value = 0;
    // The pointer for the needed size is compulsory, even when the buffer is large enough.
    EXPECT_EQ(object->GetInfo(OEMGI_GETSIGNATURE, &value, 4, nullptr), E_FAIL);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(PluginModule, PublicationKeepsTheCoreHelperAndNeedsTheDriverHelper) {
    IPrintOemPS2* object = plugin();
    psdriver::DriverHelper* coreOnly = psdriver::DriverHelper::Create({false, true});
    EXPECT_EQ(object->PublishDriverInterface(coreOnly), E_FAIL);
    EXPECT_EQ(coreOnly->References(), 2);  // the core helper is kept

    psdriver::DriverHelper* full = psdriver::DriverHelper::Create({true, true});
    EXPECT_EQ(object->PublishDriverInterface(full), S_OK);
    EXPECT_EQ(full->References(), 2);  // the driver helper only: the core helper is held already
    // Publishing the same helper again must not add a reference, or the count would be 3 and the
    // release below would fall short.
    EXPECT_EQ(object->PublishDriverInterface(full), S_OK);
    EXPECT_EQ(full->References(), 2);

    // DisableDriver gives back both kept helpers, which leaves each object with the test's own
    // reference from Create.
    EXPECT_EQ(object->DisableDriver(), S_OK);
    EXPECT_EQ(coreOnly->References(), 1);
    EXPECT_EQ(full->References(), 1);
    coreOnly->Release();
    full->Release();
}

TEST_F(PluginModule, LastReleaseDropsTheHelpers) {
    IPrintOemPS2* object = plugin();
    psdriver::DriverHelper* helper = psdriver::DriverHelper::Create({true, true});
    ASSERT_EQ(object->PublishDriverInterface(helper), S_OK);
    // One reference is the test's own, one is the driver helper's and one the core helper's.
    // DisableDriver is not called, so the plug-in's end has to return the last two.
    EXPECT_EQ(helper->References(), 3);
    module.Unload();
    EXPECT_EQ(helper->References(), 1);
    helper->Release();
}

}  // namespace
