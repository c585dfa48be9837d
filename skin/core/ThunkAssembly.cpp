#include "skin/core/ThunkAssembly.h"

#include <initializer_list>

namespace vendaxo::skin {
namespace {

class CodeWriter {
public:
    CodeWriter& Put(std::initializer_list<std::uint8_t> bytes) {
        code_.insert(code_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    CodeWriter& Put32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            code_.push_back(static_cast<std::uint8_t>(value >> shift));
        }
        return *this;
    }
    CodeWriter& Put64(std::uint64_t value) {
        Put32(static_cast<std::uint32_t>(value));
        return Put32(static_cast<std::uint32_t>(value >> 32));
    }
    std::size_t Size() const { return code_.size(); }
    base::Bytes Take() { return std::move(code_); }

private:
    base::Bytes code_;
};

bool CountAccepted(int argumentCount, ThunkOptions options) {
    return argumentCount >= 0 && argumentCount <= kMaxThunkArguments && !options.passEcx;
}

}  // namespace

base::Bytes AssembleMethodThunk32(std::uint32_t object, std::uint32_t operation, int argumentCount,
                                  std::uint32_t epilogue, ThunkOptions options) {
    if (!CountAccepted(argumentCount, options)) {
        return {};
    }
    const std::uint32_t argumentBytes = 4u * static_cast<std::uint32_t>(argumentCount);
    const std::uint32_t popCount = options.callerRemovesArguments ? 0 : argumentBytes;
    CodeWriter code;
    code.Put({0x55, 0x8B, 0xEC});  // push ebp; mov ebp, esp
    if (popCount <= 0x7F) {
        code.Put({0x6A, static_cast<std::uint8_t>(popCount)});  // push imm8
    } else {
        code.Put({0x68}).Put32(popCount);  // too large for a signed byte: push imm32
    }
    code.Put({0x53, 0x56, 0x57});    // save ebx, esi, edi
    code.Put({0x6A, 0x00});          // slot for the FPU control word
    code.Put({0xD9, 0x3C, 0x24});    // fnstcw [esp]
    code.Put({0xDB, 0xE3});          // fninit
    code.Put({0x68}).Put32(object);  // push the object pointer
    code.Put({0x8B, 0xC4});          // eax = its slot: the object reference
    if (argumentCount > 0) {
        code.Put({0xB9}).Put32(argumentBytes);  // ecx = 4N
        code.Put({0x2B, 0xE1});                 // sub esp, ecx
        code.Put({0x8D, 0x75, 0x08});           // esi = first caller argument
        code.Put({0x8D, 0x3C, 0x24});           // edi = esp
        code.Put({0xFC});                       // cld
        code.Put({0xF3, 0xA4});                 // rep movsb
        code.Put({0x8B, 0x4D, 0xF8});           // ecx = saved ebx
        code.Put({0x8B, 0x75, 0xF4});           // restore esi
        code.Put({0x8B, 0x7D, 0xF0});           // restore edi
    }
    code.Put({0x50});                   // push the object reference
    code.Put({0xB8}).Put32(operation);  // eax = operation
    code.Put({0x68}).Put32(epilogue);   // return through the epilogue
    code.Put({0xFF, 0xE0});             // jmp eax
    return code.Take();
}

base::Bytes ThunkEpilogue32() {
    return {
        0x8B, 0x4D, 0xFC,        // ecx = pop count
        0x8B, 0x5D, 0xF8,        // restore ebx
        0x8B, 0x75, 0xF4,        // restore esi
        0x8B, 0x7D, 0xF0,        // restore edi
        0xD9, 0x6D, 0xEC,        // fldcw: the caller's FPU control word
        0x8B, 0xE5, 0x5D,        // drop the frame, restore ebp
        0x8D, 0x64, 0x0C, 0x04,  // esp past the return address and the arguments
        0xF7, 0xD9,              // neg ecx
        0x8B, 0x4C, 0x0C, 0xFC,  // ecx = the caller's return address
        0xFF, 0xE1,              // jmp ecx
    };
}

base::Bytes ArgumentArrayThunk32() {
    return {
        0x55, 0x8B, 0xEC,        // push ebp; mov ebp, esp
        0x56,                    // push esi
        0x8B, 0x4D, 0x10,        // ecx = count
        0x8B, 0x75, 0x0C,        // esi = first argument's address
        0x85, 0xC9,              // test ecx, ecx
        0x74, 0x07,              // jz call
        0xFF, 0x74, 0x8E, 0xFC,  // push [esi + ecx*4 - 4]
        0x49,                    // dec ecx
        0x75, 0xF9,              // jnz push
        0x8B, 0x45, 0x08,        // call: eax = routine
        0xFF, 0xD0,              // call eax
        0x83, 0x7D, 0x14, 0x00,  // pop flag?
        0x74, 0x06,              // jz done
        0x8B, 0x4D, 0x10,        // ecx = count
        0x8D, 0x24, 0x8C,        // lea esp, [esp + ecx*4]
        0x8D, 0x65, 0xFC,        // done: esp = the saved esi's slot
        0x5E, 0x5D,              // pop esi; pop ebp
        0xC2, 0x10, 0x00,        // ret 16
    };
}

base::Bytes AssembleMethodThunk64(std::uint64_t object, std::uint64_t operation, int argumentCount,
                                  ThunkOptions options) {
    if (!CountAccepted(argumentCount, options)) {
        return {};
    }
    // The operation gets argumentCount + 1 arguments: at least the four register
    // slots; the frame keeps the stack 16-byte aligned at the call.
    const int slots = argumentCount + 1 < 4 ? 4 : argumentCount + 1;
    std::uint32_t frame = 8u * static_cast<std::uint32_t>(slots);
    if (frame % 16 == 0) {
        frame += 8;
    }
    CodeWriter code;
    code.Put({0x48, 0x81, 0xEC}).Put32(frame);  // sub rsp, frame
    // Caller argument i (from 0) lies at [rsp + frame + 8 + 8i] for i >= 4 and goes to
    // the operation's slot i + 1 at [rsp + 8(i + 1)].
    for (int i = argumentCount - 1; i >= 4; --i) {
        const std::uint32_t from = frame + 8 + 8u * static_cast<std::uint32_t>(i);
        const std::uint32_t to = 8u * static_cast<std::uint32_t>(i + 1);
        code.Put({0x48, 0x8B, 0x84, 0x24}).Put32(from);  // mov rax, [rsp + from]
        code.Put({0x48, 0x89, 0x84, 0x24}).Put32(to);    // mov [rsp + to], rax
    }
    if (argumentCount >= 4) {
        code.Put({0x4C, 0x89, 0x4C, 0x24, 0x20});  // mov [rsp + 0x20], r9
    }
    code.Put({0x4D, 0x89, 0xC1});  // mov r9, r8
    code.Put({0x49, 0x89, 0xD0});  // mov r8, rdx
    code.Put({0x48, 0x89, 0xCA});  // mov rdx, rcx
    // lea rcx, [rip + object slot]; the slot follows the code.
    const std::size_t leaEnd = code.Size() + 7;
    const std::size_t codeEnd = leaEnd + 10 + 2 + 7 + 1;
    const std::size_t slotOffset = (codeEnd + 7) / 8 * 8;
    code.Put({0x48, 0x8D, 0x0D}).Put32(static_cast<std::uint32_t>(slotOffset - leaEnd));
    code.Put({0x48, 0xB8}).Put64(operation);    // mov rax, operation
    code.Put({0xFF, 0xD0});                     // call rax
    code.Put({0x48, 0x81, 0xC4}).Put32(frame);  // add rsp, frame
    code.Put({0xC3});                           // ret
    while (code.Size() < slotOffset) {
        code.Put({0xCC});
    }
    code.Put64(object);
    return code.Take();
}

base::Bytes ArgumentArrayThunk64() {
    return {
        0x55,                          // push rbp
        0x48, 0x89, 0xE5,              // mov rbp, rsp
        0x56, 0x57,                    // push rsi; push rdi
        0x49, 0x89, 0xCA,              // r10 = routine
        0x48, 0x89, 0xD6,              // rsi = first argument's address
        0x4C, 0x89, 0xC0,              // rax = count
        0x48, 0x83, 0xF8, 0x04,        // at least the four register slots
        0x73, 0x05,                    // jae
        0xB8, 0x04, 0x00, 0x00, 0x00,  // mov eax, 4
        0x48, 0x83, 0xC0, 0x01,        // round up to an even number of slots
        0x48, 0x83, 0xE0, 0xFE,        //
        0x48, 0xC1, 0xE0, 0x03,        // bytes = slots * 8
        0x48, 0x29, 0xC4,              // sub rsp, rax
        0x4C, 0x89, 0xC1,              // rcx = count
        0x48, 0x89, 0xE7,              // rdi = rsp
        0xFC,                          // cld
        0xF3, 0x48, 0xA5,              // rep movsq: the arguments in order
        0x48, 0x8B, 0x0C, 0x24,        // rcx = argument 1
        0x48, 0x8B, 0x54, 0x24, 0x08,  // rdx = argument 2
        0x4C, 0x8B, 0x44, 0x24, 0x10,  // r8 = argument 3
        0x4C, 0x8B, 0x4C, 0x24, 0x18,  // r9 = argument 4
        0x41, 0xFF, 0xD2,              // call r10
        0x48, 0x8D, 0x65, 0xF0,        // rsp = the saved rdi's slot
        0x5F, 0x5E, 0x5D,              // pop rdi; pop rsi; pop rbp
        0xC3,                          // ret
    };
}

}  // namespace vendaxo::skin
