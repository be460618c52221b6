#pragma once
// The look every dialog and single-screen base shares: the white tool bar
// frame at the top, and the Enter rules the bases give their screens.
#include <QFrame>
#include <QHBoxLayout>
#include <QWidget>

#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// Panel_ToolBar (top, 37 high) holding Panel_TopToolBar (5), ToolBar1 (30)
// and Bevel_Panel (a bottom line, 3). The form's own layout goes below it.
struct TBarraFerramentas {
    ui::TPanel* Panel_ToolBar = nullptr;
    ui::TPanel* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;
    QWidget* Cliente = nullptr; // the client area below the bar

    // A flat bold navy button of the tool bar, in the order of the calls.
    ui::TSpeedButton* Botao(const char* nome, const QString& caption, int largura, int altura,
                            const QString& dica = {});
    void Separador(const char* nome, int largura);
};
TBarraFerramentas CriaBarraFerramentas(ui::TForm& form);

// Enter (13) in a base's key preview. Every other key passes unchanged.
//  A (TF_Single_Form5): data grid: next column; memo or advanced grid:
//    nothing; otherwise next control, also when none is active.
//  B (TFilter and the edit bases): data grid: next column; memo: nothing;
//    otherwise next control, also when none is active.
//  C (TFilter5): data grid: next column; no active control: nothing;
//    otherwise next control, memos included, a failure ignored.
// "Next column" leaves the key to the grid; "next control" consumes it.
enum class TRegraEnter { A, B, C };
void TrataEnter(ui::TForm& form, char16_t& Key, TRegraEnter regra);

// TF_Global_Form5: the frame only, caption "<Inserir um Título>".
class TF_Global_Form5 : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    ui::TPanel* Panel_Separator_1;
    // Where descendants put their controls.
    QWidget* Cliente;
};
