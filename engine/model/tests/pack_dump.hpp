/*
 * Serialises a ModelPack to text so two packs can be compared with one string equality.
 * PackDump::of walks the pack top-down in a fixed order (kinds, relations, procedures, forms,
 * terms, labels) and appends to out_, which is the only state the private helpers share. line
 * writes "what: text", texts and exprs write a list followed by its count, number writes a double
 * in %a hex, and expr writes an expression tree in nested parentheses. Lists carry counts and
 * absent optionals write a marker, so a value moved or dropped shows as a difference in the text.
 */
#pragma once
// Everything a model pack holds, written out as text, so that two packs can
// be compared whole: doubles exactly (hex), maps in their iteration order
// (which callers see), expression trees node by node.

#include <cstdio>
#include <string>

#include "engine/model/pack.hpp"

namespace torven::model::testing {

// Never constructed by callers; of is the only entry point and uses a fresh instance per call.
class PackDump {
 public:
  static std::string of(const ModelPack& p) {
    PackDump d;
    d.line("model", p.model);
    d.line("distribution", p.distribution);
    d.line("version", p.version);
    for (const auto& [name, k] : p.kinds) {
      // The map key comes first and the stored name second, so a name that differs from its key
      // shows up; " difference" is added only when the flag is set.
      d.line("kind", name + " " + k.name + " " + k.unit + (k.difference ? " difference" : ""));
      // line already ended the kind line, so the exponents fill a line of their own; a half is
      // written "1/2 ".
      for (const Rational& r : k.dim) {
        d.out_ += std::to_string(r.num);
        d.out_ += '/';
        d.out_ += std::to_string(r.den);
        d.out_ += ' ';
      }
      d.out_ += "\n";
    }
    for (const Relation& r : p.relations) d.relation(r);
    for (const Procedure& pr : p.procedures) d.procedure(pr);
    // Free-form JSON members are compared through their compact write_json text.
    for (const base::Json& f : p.forms) d.line("form", base::write_json(f));
    d.line("terms", base::write_json(p.terms));
    for (const auto& [phrase, l] : p.labels) d.line("label", phrase + " " + l.kind + " " + l.role);
    d.line("native handler", p.native_handler ? "yes" : "no");
    return d.out_;
  }

 private:
  // Every helper appends here; of returns it whole.
  std::string out_;

  void line(const std::string& what, const std::string& text) { out_ += what + ": " + text + "\n"; }
  // Brackets make empty strings and strings with spaces visible, and the trailing count ends the
  // line.
  void texts(const std::string& what, const std::vector<std::string>& list) {
    out_ += what + ":";
    for (const std::string& t : list) out_ += " [" + t + "]";
    count(list.size());
  }
  // Closes the current line with the item count in parentheses.
  void count(std::size_t n) {
    out_ += " (";
    out_ += std::to_string(n);
    out_ += ")\n";
  }
  // %a prints the exact binary value in hex, so doubles differing only in the last bit, or 0 and
  // -0, give different text.
  void number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", v);
    out_ += buf;
  }
  // Writes "(" and the node's kind as an integer, then the payload or each child in its own
  // parentheses, then ")". For example, a Power writes its kind, then its base and exponent as two
  // nested groups.
  void expr(const Expr& e) {
    out_ += '(';
    out_ += std::to_string(static_cast<int>(e.kind()));
    if (const auto* n = e.as<Expr::Num>()) {
      out_ += " ";
      number(n->value);
    } else if (const auto* q = e.as<Expr::Rational>()) {
      out_ += " ";
      number(q->p);
      out_ += " ";
      number(q->q);
    } else if (const auto* c = e.as<Expr::Complex>()) {
      out_ += " ";
      number(c->re);
      out_ += " ";
      number(c->im);
    } else if (const auto* s = e.as<Expr::Sym>()) {
      out_ += " " + s->name;
    } else if (const auto* sum = e.as<Expr::Sum>()) {
      for (const Expr& t : sum->terms) expr(t);
    } else if (const auto* prod = e.as<Expr::Product>()) {
      for (const Expr& f : prod->factors) expr(f);
    } else if (const auto* pw = e.as<Expr::Power>()) {
      expr(*pw->base);
      expr(*pw->exponent);
    } else if (const auto* call = e.as<Expr::Call>()) {
      out_ += " f";
      out_ += std::to_string(static_cast<int>(call->function));
      for (const Expr& a : call->args) expr(a);
    }
    // A kind matched by none of the branches above still writes its kind number inside the
    // parentheses.
    out_ += ")";
  }
  void exprs(const std::string& what, const std::vector<Expr>& list) {
    out_ += what + ":";
    for (const Expr& e : list) expr(e);
    count(list.size());
  }
  // Scalar fields come first, then the text and expression lists with counts, then symbols in
  // vector order, then the forms map in iteration order.
  void relation(const Relation& r) {
    line("relation", r.key);
    line("name", r.name);
    line("equation", r.equation);
    line("lhs", r.lhs);
    line("family", r.family);
    line("consistent", r.dimensions_consistent ? "yes" : "no");
    texts("assumptions", r.assumptions);
    texts("requires", r.requires_);
    texts("excludes", r.excludes);
    texts("examples", r.examples);
    exprs("residual", r.residual_terms);
    exprs("residual bounded", r.residual_bounded);
    for (const SymbolSpec& s : r.symbols) {
      line("symbol", s.name + " " + s.kind + " " + s.role + " " + s.sign + " " + s.desc);
      // The values line appears only if a bound or flag is set; a missing min or max leaves its
      // slot empty.
      if (s.min || s.max || s.integer || s.odd) {
        out_ += "values:";
        if (s.min) number(*s.min);
        out_ += " ";
        if (s.max) number(*s.max);
        out_ += s.integer ? " integer" : "";
        out_ += s.odd ? " odd\n" : "\n";
      }
      // A missing assumption prints "-" and a present one prints in brackets, so an empty
      // assumption ("[]") differs from none.
      if (s.default_) {
        out_ += "default: ";
        number(s.default_->value);
        out_ += " " + s.default_->unit + " " + (s.default_->assumption ? "[" + *s.default_->assumption + "]" : "-");
        out_ += "\n";
        texts("unless", s.default_->unless);
      }
    }
    for (const auto& [symbol, forms] : r.forms) {
      line("forms of", symbol);
      for (const SolvedForm& f : forms) {
        exprs("variants", f.variants);
        exprs("terms", f.terms);
        exprs("bounded", f.bounded_terms);
        out_ += "form: ";
        expr(f.form);
        out_ += "\nalt: ";
        // An absent alt leaves nothing between "alt: " and the newline.
        if (f.alt) expr(*f.alt);
        out_ += "\n";
      }
    }
  }
  // A missing bound prints " -". A present one prints its value and its source text, so 1e3 and
  // 1000 differ by text even though the values match.
  void bound(const std::optional<InputBound>& b) {
    if (!b) {
      out_ += " -";
      return;
    }
    out_ += " ";
    number(b->value);
    out_ += " " + b->text;
  }
  void procedure(const Procedure& p) {
    line("procedure", p.key + " " + p.name + " " + p.method + " " + p.primary + " " + p.topic);
    line("native", p.native ? "yes" : "no");
    line("structured example", p.structured_example);
    texts("assumptions", p.assumptions);
    texts("keywords", p.keywords);
    texts("templates", p.templates);
    texts("questions", p.questions);
    for (const ProcedureInput& in : p.inputs) {
      out_ += "input: " + in.symbol + " " + in.kind + " " + in.meaning + " " + in.type +
              (in.required ? " required" : " optional");
      bound(in.min);
      bound(in.max);
      // Absent lengths print "-", so a length of 0 still differs from none.
      for (const auto& length : {in.min_length, in.max_length}) {
        out_ += ' ';
        out_ += length ? std::to_string(*length) : std::string("-");
      }
      out_ += '\n';
      texts("choices", in.choices);
    }
    for (const ProcedureOutput& o : p.outputs) {
      out_ += "output: " + o.symbol + " " + o.kind + " " + o.meaning + " ";
      // An output without an expression leaves only the trailing space.
      if (o.expr) expr(*o.expr);
      out_ += "\n";
    }
    for (const ProcedureCondition& c : p.conditions) {
      out_ += "condition: " + c.text + " " + c.op + " ";
      expr(c.diff);
      out_ += "\n";
    }
    // The left and right sides are written back to back, each as its own nested group.
    for (const ProcedureEquation& e : p.equations) {
      out_ += "equation: ";
      expr(e.lhs);
      expr(e.rhs);
      out_ += "\n";
    }
  }
};

}  // namespace torven::model::testing
