#pragma once
// ModuleSessionState: the one block of variables that the library and every model
// program share, handed on whole from one program to the next.
//
// The field list is written once (XR_SESSION_STATE_FIELDS) and gives the struct, its
// byte image for the hand-over and its layout identity, so the three cannot drift.
#include <array>
#include <cstdint>
#include <string>

namespace xr {

// X(type, name) for a scalar; A(type, name, count) for an array indexed from 0.
// clang-format off
#define XR_SESSION_STATE_FIELDS(X, A)                                                            \
    X(std::int16_t, actionCode)                                                                  \
    X(std::int16_t, chosenModuleId)                                                              \
    X(std::string, dataPath)                                                                     \
    X(std::string, printFileName)                                                                \
    X(std::int16_t, colorMainText)                                                               \
    X(std::int16_t, colorDataLabel)                                                              \
    X(std::int16_t, colorInstructions)                                                           \
    X(std::int16_t, colorFunctionKeyBar)                                                         \
    X(std::int16_t, colorTitles)                                                                 \
    X(std::int16_t, colorLetterHighlight)                                                        \
    X(std::int16_t, colorAnswers)                                                                \
    X(std::int16_t, colorReverseLetter)                                                          \
    X(std::int16_t, colorBoxes)                                                                  \
    X(std::int16_t, colorInputBackground)                                                        \
    X(std::int16_t, colorInputForeground)                                                        \
    X(std::int16_t, colorMenuBackground)                                                         \
    X(std::int16_t, colorBackground)                                                             \
    X(std::int16_t, colorStyle)                                                                  \
    X(std::int16_t, fixedFormatToggle)                                                           \
    X(std::int16_t, editionAndSound)                                                             \
    X(std::int16_t, functionKeyDisplay)                                                          \
    X(std::int16_t, screenLinesMode)                                                             \
    X(std::int16_t, moduleMenuPosition)                                                          \
    X(std::string, helpHeader)                                                                   \
    A(std::string, helpLine, 21)                                                                 \
    X(std::string, helpFooterText)                                                               \
    X(std::int16_t, gridOptionFlag)                                                              \
    X(std::int16_t, fileNameEntryFlag)                                                           \
    X(std::int16_t, dataScreenKind)                                                              \
    X(std::int16_t, maxRows)                                                                     \
    X(std::int16_t, maxColumns)                                                                  \
    X(std::int16_t, rowCount)                                                                    \
    X(std::int16_t, minRows)                                                                     \
    X(std::int16_t, minColumns)                                                                  \
    A(std::string, textFieldFormats, 14)                                                         \
    A(std::string, integerFormats, 5)                                                            \
    A(std::string, decimalFormats, 13)                                                           \
    X(std::int16_t, columnsPerScreen)                                                            \
    X(std::int16_t, rowsPerScreen)                                                               \
    X(std::int16_t, topRowIndex)                                                                 \
    X(std::int16_t, leftColumnIndex)                                                             \
    X(std::int16_t, lastRowShown)                                                                \
    X(std::int16_t, lastColumnShown)                                                             \
    X(std::int16_t, boxRowOffset)                                                                \
    X(std::int16_t, gridMode)                                                                    \
    X(float, cellScreenRow)                                                                      \
    X(float, cellScreenColumn)                                                                   \
    X(float, currentRow)                                                                         \
    X(float, currentColumn)                                                                      \
    X(std::int16_t, homeRow)                                                                     \
    X(std::int16_t, homeColumn)                                                                  \
    X(std::int16_t, lastGridRow)                                                                 \
    X(std::int16_t, lastGridColumn)                                                              \
    X(std::string, inputText)                                                                    \
    X(std::int16_t, fieldLength)                                                                 \
    X(float, fieldMaximum)                                                                       \
    X(std::int16_t, fieldDecimals)                                                               \
    X(std::string, legalKeys)                                                                    \
    X(std::int16_t, specialCellCode)                                                             \
    X(std::string, problemTitle)                                                                 \
    X(std::string, dataFileName)                                                                 \
    X(std::int16_t, falseConstant)                                                               \
    X(std::int16_t, trueConstant)                                                                \
    X(std::int16_t, screenLines)                                                                 \
    X(std::int16_t, firstDataRow)                                                                \
    X(float, rowSpacing)                                                                         \
    A(std::int16_t, columnStart, 17)                                                             \
    X(float, errorFlag)                                                                          \
    X(float, programVersion)                                                                     \
    X(std::int16_t, modelVariant)                                                                \
    X(std::int16_t, dataBoxTopRow)                                                               \
    X(std::string, moduleCode)                                                                   \
    A(std::string, cellPrompt, 30)                                                               \
    X(std::string, functionKeyBarText)                                                           \
    X(std::string, moduleTitle)                                                                  \
    A(std::string, monthName, 13)                                                                \
    A(std::string, characterClasses, 6)                                                          \
    X(std::string, allLegalCharacters)                                                           \
    X(std::string, returnItemText)                                                               \
    A(std::string, menuItemText, 21)
// clang-format on

struct ModuleSessionState {
#define XR_FIELD(type, name) type name{};
#define XR_ARRAY(type, name, count) std::array<type, count> name{};
    XR_SESSION_STATE_FIELDS(XR_FIELD, XR_ARRAY)
#undef XR_FIELD
#undef XR_ARRAY
};

// `helpLine` and `monthName` are indexed from 1 as the system numbers them; their
// element 0 is unused.

} // namespace xr
