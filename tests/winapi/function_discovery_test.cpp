/*
 * Runs the function discovery API from start to end against a temporary machine root. The tests
 * add PnP-X devices through winapi::AddPnpxDevice, and Query then walks the COM objects from the
 * discovery object through query, collection and instance to the property store, reducing each
 * instance to a Found that can be compared. Query needs a live Apartment on the thread, because
 * creating an object fails without one. A separate test covers the rules for apartments and object
 * creation.
 */
#include "winapi/function_discovery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/winapi/store_test_root.h"

namespace {

// The thread's apartment for one test.
class Apartment {
public:
    Apartment() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~Apartment() {
        // Only a successful CoInitializeEx, S_FALSE included, is balanced by CoUninitialize; a
        // failed one must not be.
        if (SUCCEEDED(result_)) CoUninitialize();
    }
    HRESULT Result() const { return result_; }

private:
    HRESULT result_;
};

// The instances a query of `category` finds, each as its PnP-X identifier
// and its addresses (empty texts and no addresses for missing properties).
struct Found {
    std::u16string id;
    std::vector<std::u16string> addresses;
    // Keeps the variant type apart from the texts, since Texts turns a single string and a vector
    // of one into the same list.
    VARTYPE addressType = VT_EMPTY;
    bool operator==(const Found&) const = default;
};

// Copies the strings out, so the result outlives PropVariantClear. A type other than a string or a
// vector of strings gives an empty list.
std::vector<std::u16string> Texts(const PROPVARIANT& value) {
    if (value.vt == VT_LPWSTR) return {value.pwszVal};
    std::vector<std::u16string> texts;
    if (value.vt == (VT_VECTOR | VT_LPWSTR)) {
        for (ULONG i = 0; i < value.calpwstr.cElems; ++i) texts.emplace_back(value.calpwstr.pElems[i]);
    }
    return texts;
}

std::vector<Found> Query(const char16_t* category) {
    std::vector<Found> found;
    IFunctionDiscovery* discovery = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_FunctionDiscovery, nullptr, CLSCTX_ALL, IID_IFunctionDiscovery,
                               reinterpret_cast<void**>(&discovery)),
              S_OK);
    if (discovery == nullptr) return found;
    IFunctionInstanceCollectionQuery* query = nullptr;
    EXPECT_EQ(discovery->CreateInstanceCollectionQuery(category, nullptr, TRUE, nullptr, nullptr, &query), S_OK);
    IFunctionInstanceCollection* instances = nullptr;
    EXPECT_EQ(query->Execute(&instances), S_OK);
    DWORD count = 0;
    instances->GetCount(&count);
    for (DWORD i = 0; i < count; ++i) {
        IFunctionInstance* instance = nullptr;
        EXPECT_EQ(instances->Item(i, &instance), S_OK);
        IPropertyStore* store = nullptr;
        EXPECT_EQ(instance->OpenPropertyStore(STGM_READ, &store), S_OK);
        PROPVARIANT id;
        PROPVARIANT address;
        store->GetValue(PKEY_PNPX_ID, &id);
        store->GetValue(PKEY_PNPX_IpAddress, &address);
        const std::vector<std::u16string> ids = Texts(id);
        // The type and texts are taken before the variants are cleared, because PropVariantClear
        // frees the strings and resets vt to VT_EMPTY.
        found.push_back({ids.empty() ? u"" : ids.front(), Texts(address), address.vt});
        PropVariantClear(&id);
        PropVariantClear(&address);
        EXPECT_EQ(address.vt, VT_EMPTY);
        store->Release();
        instance->Release();
    }
    // Valid indexes end at count - 1, so count itself must be refused, also when the collection is
    // empty.
    IFunctionInstance* beyond = nullptr;
    EXPECT_EQ(instances->Item(count, &beyond), E_INVALIDARG);
    // A returned count of zero shows that no other reference to the object is left.
    EXPECT_EQ(instances->Release(), 0u);
    EXPECT_EQ(query->Release(), 0u);
    EXPECT_EQ(discovery->Release(), 0u);
    return found;
}

class FunctionDiscovery : public testing::Test {
protected:
    testing_support::TemporaryMachineRoot root;
};

TEST_F(FunctionDiscovery, ThePnpProviderReportsTheDevicesInTheOrderTheyWereAdded) {
    Apartment apartment;
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:a", {u"192.0.2.10"}, false}), ERROR_SUCCESS);
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:b", {u"fe80::2", u"192.0.2.11"}, true}), ERROR_SUCCESS);
    ASSERT_EQ(winapi::AddPnpxDevice({u"", {u"192.0.2.12"}, false}), ERROR_SUCCESS);
    ASSERT_EQ(winapi::AddPnpxDevice({u"urn:uuid:d", {}, false}), ERROR_SUCCESS);
    const std::vector<Found> expected = {
        {u"urn:uuid:a", {u"192.0.2.10"}, VT_LPWSTR},
        {u"urn:uuid:b", {u"fe80::2", u"192.0.2.11"}, VT_VECTOR | VT_LPWSTR},
        {u"", {u"192.0.2.12"}, VT_LPWSTR},
        {u"urn:uuid:d", {}, VT_EMPTY},
    };
    EXPECT_EQ(Query(FCTN_CATEGORY_PNP), expected);
    // An unknown category is not an error: creating and executing the query still succeed, and the
    // collection is empty.
    EXPECT_TRUE(Query(u"Provider\\Other").empty()) << "no other provider";
    ASSERT_EQ(winapi::ClearPnpxDevices(), ERROR_SUCCESS);
    EXPECT_TRUE(Query(FCTN_CATEGORY_PNP).empty());
}

TEST(ComApartment, CreationNeedsAnApartmentAndAKnownClass) {
    // Starts non-null so that the check below shows the failed call clears the output.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_FunctionDiscovery, nullptr, CLSCTX_ALL, IID_IFunctionDiscovery, &object),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(object, nullptr);
    // Declared only here because the call above must run while the thread has no apartment.
    Apartment apartment;
    ASSERT_EQ(apartment.Result(), S_OK);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
    // Balances the S_FALSE call only; the refused change of mode added nothing to undo, and the
    // first entry stays with `apartment`.
    CoUninitialize();
    // An interface identifier stands in for a class that is not registered.
    EXPECT_EQ(CoCreateInstance(IID_IPropertyStore, nullptr, CLSCTX_ALL, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_FunctionDiscovery, nullptr, CLSCTX_ALL, IID_IPropertyStore, &object),
              E_NOINTERFACE);
    // Any non-null outer pointer will do, as the call is expected to refuse aggregation.
    // IID_IUnknown is requested so that the interface cannot be the reason for the refusal.
    auto* outer = reinterpret_cast<IUnknown*>(&object);
    EXPECT_EQ(CoCreateInstance(CLSID_FunctionDiscovery, outer, CLSCTX_ALL, IID_IUnknown, &object),
              CLASS_E_NOAGGREGATION);
}

}  // namespace
