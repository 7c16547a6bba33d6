// Every message of the back end: its name, the kinds of its holes, its sentence.
#pragma once

#include "platform/brf/message.hpp"

namespace brennic::korvane::compiler::core::kel {

inline constexpr std::string_view catalog = "brennic:korvane:compiler:core:kel";

using Text = std::string;
using Text16 = std::u16string;

// clang-format off

// Results
BRF_MESSAGE(IncorrectNumberOfExpressionsInList, (Text, Text), "The number of expressions must be {0}, but it is {1}.");
BRF_MESSAGE(InsufficientNumberOfReturnValues, (long, long), "The number of values requested is {0}, but the expression yields only {1}.");
BRF_MESSAGE(InvalidFieldValueArray, (), "A field-value array cannot be used where a value is needed.");
BRF_MESSAGE(UnsupportedTypeFromHostcalc, (long), "Output {0} of the host function has a type that models cannot use.");

// Units
BRF_MESSAGE(DuplicateUnitInComputationalUnits, (Text, Text), "'{0}' cannot be a computational unit: its dimension already has '{1}'.");
BRF_MESSAGE(DuplicateUnitInModelNominalValues, (Text, Text), "'{0}' cannot have a nominal value: its dimension already has one in '{1}'.");
BRF_MESSAGE(InvalidAffineInNominalValues, (Text), "The affine unit '{0}' cannot have a nominal value.");
BRF_MESSAGE(InvalidAffineInUnits, (Text), "The affine unit '{0}' cannot be used here; convert the value to a linear unit first.");
BRF_MESSAGE(NegativeNominalValue, (Text), "The nominal value for '{0}' must be greater than zero.");

// Notes on the identifiers of a failed expression
BRF_MESSAGE(IdentifierType, (Text16, Text16), "{0} is {1}.");
BRF_MESSAGE(IdentifierTypeCSL, (Text16), "{0} does not stand for exactly one value.");

// Names and values
BRF_MESSAGE(InvalidConversionType, (Text), "'{0}' is not a kind of conversion; use 'linear' or 'affine'.");
BRF_MESSAGE(InvalidFunctionOrValue, (brf::AnyText), "'{0}' is not a known function or value.");
BRF_MESSAGE(InvalidInternalEquationId, (Text16), "There is no internal equation '{0}'.");
BRF_MESSAGE(InvalidModechartEqnExpr, (), "The equation of a mode chart has no value.");
BRF_MESSAGE(InvalidReferenceToContainerAsValue, (Text16), "'{0}' is a container and has no value.");
BRF_MESSAGE(InvalidRelativePathVariable, (), "A relative path must be resolved before it is used as a value.");
BRF_MESSAGE(InvalidUseOfString, (), "A character vector cannot be used as a value.");
BRF_MESSAGE(InvalidVariable, (), "Only the last part of this name may have subscripts.");
BRF_MESSAGE(InvalidVarPriority, (), "A priority must be a scalar integer.");
BRF_MESSAGE(NamedArgumentsInVariableReference, (), "A variable takes no named arguments.");
BRF_MESSAGE(NonEvaluableExpr, (), "The expression is not constant, so it cannot be evaluated before simulation.");
BRF_MESSAGE(NonLocalValue, (Text16), "'{0}' is not a local value.");
BRF_MESSAGE(UnsupportedKelExpr, (), "The expression has no form in the modelling language.");

// Host functions
BRF_MESSAGE(HCFcnRequireConstantInput, (Text, Text), "Argument {1} of the host function '{0}' must be constant.");
BRF_MESSAGE(HCFcnRequireOneUnit, (Text, Text), "Argument {1} of the host function '{0}' must have no unit.");
BRF_MESSAGE(HostcalcFunctionNoEnoughReturns, (Text, Text, Text), "The host function '{0}' gives too few results ({1}) for the number of outputs requested ({2}): its value needs one for each output, and its type one more.");
BRF_MESSAGE(InvalidHostcalcCall, (), "Host functions cannot be called here.");
BRF_MESSAGE(InvalidHostcalcFunctionIndex, (Text), "No host function has the index {0}.");
BRF_MESSAGE(UnsupportedHostcalcFunction, (Text16), "The host function '{0}' is not supported.");

// Let-expressions and language functions
BRF_MESSAGE(CyclicDependencyInFunction, (Text16), "These declarations of the function depend on themselves: {0}.");
BRF_MESSAGE(CyclicDependencyInLetDeclarations, (Text), "These let declarations depend on themselves: {0}.");
BRF_MESSAGE(DuplicateIdentifiersInFunction, (Text16), "'{0}' is declared twice in the function.");
BRF_MESSAGE(DuplicateIdentifiersInLet, (Text), "'{0}' is declared twice in the let-expression.");
BRF_MESSAGE(LocalWrongNumberOfInputs, (Text, Text, Text, Text), "The number of inputs of the local function '{0}' of '{1}' is {2}, but that of the arguments of its call is {3}.");
BRF_MESSAGE(RecursiveFunctionCall, (Text), "The function '{0}' calls itself, directly or through other functions.");
BRF_MESSAGE(UndefinedIdentifierInFunction, (Text16), "'{0}' is neither an input of the function nor declared in it.");
BRF_MESSAGE(WrongNumberOfInputs, (Text, Text, Text), "The number of inputs of the function '{0}' is {1}, but that of the arguments of its call is {2}.");

// Conditionals
BRF_MESSAGE(InconsistentIfEquationSizes, (Text16, Text16), "An equation of size {0} in one branch faces one of size {1} in another.");
BRF_MESSAGE(InconsistentIfExpressions, (long, long), "The number of expressions is {0} in one branch, but {1} in the branches after it.");
BRF_MESSAGE(InconsistentIfSizes, (Text16, Text16), "The branches have different sizes: {0} and {1}.");
BRF_MESSAGE(InconsistentIfUnits, (Text, Text), "The branches have units of different dimensions: '{0}' and '{1}'.");
BRF_MESSAGE(InconsistentModechartEqn, (), "Every mode must have the same number of equations, of the same sizes.");
BRF_MESSAGE(InvalidPredicate, (Text16), "A condition must be a scalar without dimension, but this one is {0}.");

// Equations and events
BRF_MESSAGE(EmptyEquationType, (), "The equation has no elements.");
BRF_MESSAGE(EquationTypeMismatch, (Text16, Text16), "The sides of the equation do not fit: the left is {0}, the right is {1}.");
BRF_MESSAGE(InvalidEquation, (), "This expression is not an equation.");
BRF_MESSAGE(InvalidEquationType, (Text16), "An equation must be of type double, but this one is {0}.");
BRF_MESSAGE(InvalidGenericSignalConnection, (Text16, Text16), "Signals of the types {0} and {1} cannot be connected.");
BRF_MESSAGE(InvalidSignalConnection, (Text, Text16, Text16), "The signal '{0}' cannot be connected: {1} does not fit {2}.");
BRF_MESSAGE(InvalidUpdate, (Text16, Text16), "A variable of type {0} cannot be given a value of type {1}.");

// Assertions and models
BRF_MESSAGE(CyclicDependencyInModel, (Text), "The values of these items depend on themselves: {0}.");
BRF_MESSAGE(FailToEvalAssertAction, (Text16), "The action '{0}' of the assertion cannot be evaluated.");
BRF_MESSAGE(IncorrectHoleCount, (Text, Text, Text, Text), "The number of holes of the message '{1}' of the catalogue '{0}' is {2}, but that of the arguments given is {3}.");
BRF_MESSAGE(InvalidMessageID, (Text), "'{0}' is not the identifier of a catalogue message.");
BRF_MESSAGE(MessageCatalogLoadFailed, (Text), "The message catalogue '{0}' cannot be loaded.");
BRF_MESSAGE(MessageNotFound, (Text, Text), "There is no message '{0}' in the catalogue '{1}'.");

// clang-format on

}  // namespace brennic::korvane::compiler::core::kel
