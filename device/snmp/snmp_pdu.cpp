/*
 * Translates both ways between dotted identifiers and the library's PDUs: requests are built from
 * texts, and answers are copied into plain values. The copies own their data, so they stay usable
 * after the caller frees the PDU they came from.
 */
#include "device/snmp/snmp_pdu.h"

#include "device/snmp/snmp_oid.h"

namespace device::snmp {
namespace {

SnmpVarbind CopyVarbind(const netsnmp_variable_list& variable) {
    SnmpVarbind copy;
    copy.oid = OidText(OidArcs(variable.name, variable.name + variable.name_length));
    switch (variable.type) {
    case ASN_INTEGER:
        copy.syntax = SnmpSyntax::Integer;
        copy.integer = variable.val.integer != nullptr ? static_cast<std::int32_t>(*variable.val.integer) : 0;
        break;
    case ASN_OCTET_STR:
        copy.syntax = SnmpSyntax::OctetString;
        if (variable.val.string != nullptr) {
            // The length comes from val_len and not from a terminator, so zero bytes inside the
            // value survive.
            copy.octets.assign(variable.val.string, variable.val.string + variable.val_len);
        }
        break;
    case ASN_NULL: copy.syntax = SnmpSyntax::Null; break;
    case SNMP_NOSUCHOBJECT: copy.syntax = SnmpSyntax::NoSuchObject; break;
    case SNMP_NOSUCHINSTANCE: copy.syntax = SnmpSyntax::NoSuchInstance; break;
    case SNMP_ENDOFMIBVIEW: copy.syntax = SnmpSyntax::EndOfMibView; break;
    default: copy.syntax = SnmpSyntax::Other; break;
    }
    return copy;
}

}  // namespace

netsnmp_pdu* BuildRequestPdu(int command, const std::vector<std::string>& oids) {
    netsnmp_pdu* pdu = snmp_pdu_create(command);
    if (pdu == nullptr) return nullptr;
    for (const std::string& text : oids) {
        const std::optional<OidArcs> arcs = ParseOid(text);
        // A skipped text leaves no gap: of three identifiers with a bad second one, the PDU
        // carries two bindings, so positions in the answer need not match positions in `oids`.
        if (!arcs) continue;
        // ParseOid admits no arc above 32 bits, so the conversion to the library's arc type loses
        // nothing.
        const std::vector<oid> name(arcs->begin(), arcs->end());
        snmp_add_null_var(pdu, name.data(), name.size());
    }
    return pdu;
}

std::vector<SnmpVarbind> CopyVarbinds(const netsnmp_pdu* pdu) {
    std::vector<SnmpVarbind> varbinds;
    if (pdu == nullptr) return varbinds;
    for (const netsnmp_variable_list* variable = pdu->variables; variable != nullptr;
         variable = variable->next_variable) {
        varbinds.push_back(CopyVarbind(*variable));
    }
    return varbinds;
}

}  // namespace device::snmp
