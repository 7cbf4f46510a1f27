"""Word 97-2003 templates (.dot)."""

from catalog import register
from odfgen import Cell, Field, P, WriterDoc

W = 17.0  # text width of an A4 page with 2 cm margins


def word(category, name, **kw):
    return register("Word", category, name, **kw)


def label_table(d, rows, cols, label_bg, **kw):
    """A form: every other cell is a shaded label."""
    out = []
    for row in rows:
        cells = []
        for i, c in enumerate(row):
            if isinstance(c, Cell):
                cells.append(c)
            elif i % 2 == 0:
                cells.append(Cell(c, cbg=label_bg, bold=True, align="center", font="sans"))
            else:
                cells.append(Cell(c))
        out.append(cells)
    d.table(cols, out, **kw)


def signature_row(d, titles, accent_bg, height=1.8):
    n = len(titles)
    w = W / n
    d.table([w] * n, [[Cell(t, cbg=accent_bg, bold=True, align="center", font="sans") for t in titles],
                      [""] * n], row_h=[0.7, height])


# --------------------------------------------------------------------------
# 行銷業務

@word("行銷業務", "行銷企劃書")
def marketing_plan():
    a, light = "#C0504D", "#F2DCDB"
    d = WriterDoc("行銷企劃書", accent=a, subject="產品上市行銷企劃",
                  keywords=("行銷", "企劃書", "範本"), footer=["行銷企劃書　第 ", Field("page"), " 頁"])
    d.p("MARKETING PLAN", style="Standard", font="sans", size=10, color="#7F7F7F", spacing=2)
    d.title_("行銷企劃書")
    d.subtitle("〔產品或服務名稱〕上市推廣計畫")
    label_table(d, [["提案單位", "〔部門名稱〕", "提案人", "〔姓名〕"],
                    ["提案日期", "〔年／月／日〕", "計畫期間", "〔起〕至〔迄〕"]],
                [2.8, 5.7, 2.8, 5.7], light)
    d.h(1, "一、計畫摘要")
    d.p("請以三到五句話說明本計畫的目的、主要做法與預期成果，讓決策主管在一分鐘內掌握重點。"
        "例如：本計畫預計於第二季推出〔產品名稱〕，鎖定北部地區 25 至 40 歲上班族，"
        "以社群媒體與門市體驗活動帶動首年銷售〔數量〕組。")
    d.h(1, "二、市場分析")
    d.h(2, "市場現況")
    d.bullets(["市場規模與成長率：〔引用調查資料，註明來源與年度〕",
               "消費趨勢：〔說明目標客群的購買習慣與偏好改變〕",
               "法規與環境因素：〔相關規範、季節性或景氣影響〕"])
    d.h(2, "競爭者分析")
    d.table([3.4, 4.5, 4.5, 4.6], [
        ["競爭者", "主要產品", "優勢", "弱點"],
        ["〔公司 A〕", "", "", ""],
        ["〔公司 B〕", "", "", ""],
        ["本公司", "", "", ""],
    ], header_rows=1, header_bg=a, stripe=light, row_h=0.8)
    d.h(1, "三、行銷策略")
    d.table([3.0, 14.0], [
        [Cell("產品", cbg=light, bold=True, align="center"), "產品定位、特色與差異化重點。"],
        [Cell("價格", cbg=light, bold=True, align="center"), "建議售價、上市優惠與折扣原則。"],
        [Cell("通路", cbg=light, bold=True, align="center"), "實體門市、網路商店與經銷夥伴的配置。"],
        [Cell("推廣", cbg=light, bold=True, align="center"), "廣告、公關、社群與促銷活動的組合。"],
    ], row_h=0.9)
    d.h(1, "四、執行時程")
    d.table([5.0, 4.0, 4.0, 4.0], [
        ["工作項目", "負責單位", "開始日期", "完成日期"],
        ["市場調查與定位確認", "", "", ""],
        ["廣告素材設計", "", "", ""],
        ["上市記者會", "", "", ""],
        ["成效追蹤與檢討", "", "", ""],
    ], header_rows=1, header_bg=a, row_h=0.75)
    d.h(1, "五、預算規劃")
    d.table([7.0, 5.0, 5.0], [
        ["項目", "金額（新臺幣）", "占總預算比例"],
        ["廣告媒體", "", ""],
        ["活動與贈品", "", ""],
        ["印刷與設計", "", ""],
        [Cell("合計", bold=True, align="center"), "", ""],
    ], header_rows=1, header_bg=a, row_h=0.75)
    d.h(1, "六、預期效益與評估指標")
    d.numbered(["銷售目標：上市六個月內銷售〔數量〕組。",
                "品牌知名度：目標客群認知度由〔%〕提升至〔%〕。",
                "社群互動：官方粉絲專頁追蹤人數成長〔%〕。"])
    return d


@word("行銷業務", "客戶拜訪報告")
def visit_report():
    a, light = "#1F6E8C", "#DCEBF1"
    d = WriterDoc("客戶拜訪報告", accent=a, subject="業務拜訪紀錄", keywords=("業務", "拜訪"),
                  margins=(1.8, 2.0, 1.8, 2.0), title_size=22)
    d.title_("客戶拜訪報告", align="center")
    d.p("編號：〔　　　　〕　　填表日期：〔年／月／日〕", style="Standard", align="end", size=10, mb=0.2)
    label_table(d, [
        ["客戶名稱", "", "客戶編號", ""],
        ["拜訪日期", "　年　月　日", "拜訪時間", "　：　～　："],
        ["拜訪人員", "", "陪同人員", ""],
        ["客戶出席", Cell("", span=3)],
        ["拜訪目的", Cell("□ 新客戶開發　□ 產品介紹　□ 報價洽談　□ 售後服務　□ 客訴處理　□ 其他：＿＿＿", span=3)],
    ], [2.8, 5.7, 2.8, 5.7], light, row_h=0.85)
    d.h(2, "洽談內容", color=a)
    d.table([W], [[""]], row_h=4.0)
    d.h(2, "客戶需求與意見", color=a)
    d.table([W], [[""]], row_h=2.6)
    d.h(2, "後續追蹤事項", color=a)
    d.table([1.2, 8.3, 3.0, 2.5, 2.0], [
        ["項次", "待辦事項", "負責人", "預定完成", "狀態"],
        ["1", "", "", "", ""], ["2", "", "", "", ""], ["3", "", "", "", ""],
    ], header_rows=1, header_bg=a, row_h=0.75)
    signature_row(d, ["業務人員", "業務主管", "部門經理"], light, height=1.5)
    return d


@word("行銷業務", "產品介紹單張", check="產品規格")
def product_flyer():
    a, a2, light = "#E36C09", "#31859C", "#FDE9D9"
    d = WriterDoc("產品介紹單張", accent=a, subject="產品宣傳單", keywords=("產品", "DM"),
                  margins=(1.5, 1.5, 1.5, 1.5), base_font="sans")
    w = 18.0
    d.table([w], [[Cell([P("NEW", size=12, bold=True, color="#FFFFFF", spacing=3),
                         P("〔產品名稱〕", size=34, bold=True, color="#FFFFFF", font="sans"),
                         P("一句話說出產品最吸引人的特色", size=14, color="#FFFFFF", font="sans")],
                        cbg=a, cpad=0.5)]], border=None, row_h=5.0)
    d.p("", style="Standard", size=6)
    feats = [("省時", "一鍵完成設定，三分鐘即可上手，不需另外安裝軟體。"),
             ("安全", "資料全程加密保護，符合企業資訊安全規範。"),
             ("省錢", "比同級產品節省三成以上的維護成本。")]
    d.table([w / 3] * 3, [
        [Cell([P(t, size=18, bold=True, color=a2, align="center", font="sans"),
               P(s, size=11, align="center", mt=0.2)], cbg="#F2F2F2", cpad=0.4, valign="top") for t, s in feats],
    ], border="4pt solid #FFFFFF", row_h=4.0)
    d.h(2, "產品規格", color=a)
    d.table([5.0, 13.0], [
        ["型號", "〔型號〕"], ["尺寸／重量", "〔長 × 寬 × 高〕／〔公克〕"], ["顏色", "珍珠白、石墨黑、湖水藍"],
        ["保固", "一年原廠保固，全台服務據點維修"], ["建議售價", "新臺幣〔　　〕元（含稅）"],
    ], stripe=light, row_h=0.8, border="0.5pt solid #D9D9D9")
    d.h(2, "限時優惠", color=a)
    d.p([("即日起至〔日期〕前訂購，享早鳥價九折，再送〔贈品名稱〕。", {"bold": True})])
    d.table([w], [[Cell([P("訂購專線：(02) 0000-0000　｜　網址：www.〔公司網址〕.com.tw", color="#FFFFFF",
                           align="center", bold=True, size=12)], cbg=a2, cpad=0.3)]], border=None)
    return d


# --------------------------------------------------------------------------
# 行政管理

@word("行政管理", "會議記錄")
def minutes():
    a, light = "#4F6228", "#EBF1DE"
    d = WriterDoc("會議記錄", accent=a, subject="會議紀錄", keywords=("會議", "紀錄"),
                  footer=["第 ", Field("page"), " 頁"])
    d.title_("〔單位名稱〕會議記錄", align="center", size=22)
    label_table(d, [
        ["會議名稱", Cell("", span=3)],
        ["日期時間", "　年　月　日（　）　：", "地　　點", ""],
        ["主　　席", "", "記　　錄", ""],
        ["出席人員", Cell("", span=3)],
        ["請假人員", Cell("", span=3)],
    ], [2.8, 5.7, 2.8, 5.7], light, row_h=0.85)
    d.h(1, "一、主席致詞")
    d.p("（略）")
    d.h(1, "二、上次會議決議事項執行情形")
    d.table([1.2, 7.3, 3.0, 2.5, 3.0], [
        ["案號", "決議事項", "執行單位", "狀態", "備註"],
        ["1", "", "", "□ 完成\n□ 進行中", ""],
        ["2", "", "", "□ 完成\n□ 進行中", ""],
    ], header_rows=1, header_bg=a, row_h=0.9, size=10)
    d.h(1, "三、報告事項")
    d.numbered(["〔單位〕報告：", "〔單位〕報告："])
    d.h(1, "四、討論事項")
    for n in ("第一案", "第二案"):
        d.p([(f"{n}　", {"bold": True, "color": a}), ("提案單位：〔　　〕", {})], mb=0.05)
        d.p("案由：", ml=0.8, mb=0.05)
        d.p("說明：", ml=0.8, mb=0.05)
        d.p("決議：", ml=0.8)
    d.h(1, "五、臨時動議")
    d.p("無。")
    d.h(1, "六、散會（　時　分）")
    return d


@word("行政管理", "請假單")
def leave_form():
    a, light = "#5F497A", "#E5E0EC"
    d = WriterDoc("請假單", accent=a, subject="員工請假申請", keywords=("人事", "請假"),
                  margins=(1.8, 2.0, 1.5, 2.0))
    d.title_("〔公司名稱〕員工請假單", align="center", size=22)
    d.p("申請日期：　　年　　月　　日", style="Standard", align="end", size=10, mb=0.15)
    label_table(d, [
        ["姓　　名", "", "員工編號", ""],
        ["部　　門", "", "職　　稱", ""],
        ["假　　別", Cell("□ 特休　□ 事假　□ 病假　□ 婚假　□ 喪假\n□ 公假　□ 產假　□ 陪產假　□ 補休　□ 其他：＿＿＿", span=3)],
        ["請假期間", Cell("自　　年　　月　　日　　時　　分起\n至　　年　　月　　日　　時　　分止，共　　日　　時", span=3)],
        ["事　　由", Cell("", span=3)],
        ["職務代理人", "", "聯絡電話", ""],
    ], [2.8, 5.7, 2.8, 5.7], light, row_h=[0.9, 0.9, 1.5, 1.5, 2.2, 0.9])
    signature_row(d, ["申請人", "職務代理人", "部門主管", "人事單位"], light)
    d.p("以下由人事單位填寫", style="Standard", size=10, bold=True, color=a, mt=0.2, mb=0.1)
    d.table([W / 4] * 4, [[Cell(t, cbg=light, bold=True, align="center", font="sans")
                           for t in ("本年度可休天數", "已休天數", "本次請假", "剩餘天數")],
                          ["　　日　　時"] * 4], row_h=[0.7, 0.9], align="center")
    d.h(3, "注意事項")
    d.numbered(["請假應於事前填寫本單，經核准後送人事單位登記；臨時急病得事後補辦。",
                "病假連續三日以上者，應檢附醫療院所證明。",
                "婚假、喪假、產假等請依公司工作規則及勞動基準法相關規定辦理。"], size=10)
    return d


@word("行政管理", "公告")
def notice():
    a = "#943634"
    d = WriterDoc("公告", accent=a, subject="內部公告", keywords=("公告", "通知"), title_size=40)
    d.p("〔公司名稱〕", style="Standard", align="center", font="sans", size=16, bold=True, mb=0.1)
    d.title_("公　　告", align="center", spacing=6, bb=f"0.08cm double {a}", pad=0.1, mb=0.4)
    d.p("發文日期：中華民國〇〇〇年〇月〇日", style="Standard", size=11, mb=0)
    d.p("發文字號：〔　〕字第〇〇〇〇〇〇號", style="Standard", size=11, mb=0.4)
    d.p([("主旨：", {"bold": True}), "公告本公司〔年度〕春節假期及值班安排，請同仁周知。"], mb=0.3)
    d.p([("說明：", {"bold": True})], mb=0.1)
    d.numbered(["春節假期自〇月〇日（星期〇）起至〇月〇日（星期〇）止，共〇日。",
                "假期期間各部門請安排值班人員，名單請於〇月〇日前送交行政管理部。",
                "放假前請關閉辦公室電源、門窗，並將重要文件上鎖保管。",
                "如有緊急事故，請聯絡值班主管〔姓名〕，電話〔　　〕。"], lh=150)
    d.spacer(24)
    d.p("〔單位名稱〕　敬啟", style="Standard", align="end", font="sans", size=14, bold=True)
    return d


# --------------------------------------------------------------------------
# 報告手冊

@word("報告手冊", "年度報告", check="年度報告")
def annual_report():
    a, a2 = "#17365D", "#C6A84B"
    d = WriterDoc("年度報告", accent=a, subject="公司年度報告", keywords=("年報", "報告"),
                  margins=(0, 0, 2.0, 0), footer=[Field("page")])
    d.table([21.0], [[Cell([P("〔公司名稱〕", size=16, color=a2, bold=True, font="sans", ml=2.0),
                            P("年度報告", size=44, color="#FFFFFF", bold=True, font="sans", ml=2.0, mt=0.4),
                            P("ANNUAL REPORT 2024", size=16, color="#FFFFFF", font="sans", ml=2.0, spacing=3)],
                           cbg=a, cpad=0.8, valign="bottom")]], border=None, row_h=14.0)
    d.table([21.0], [[Cell("", cbg=a2)]], border=None, row_h=0.4, exact=True)
    d.spacer(30)
    d.p("中華民國一一三年度", style="Standard", ml=2.0, font="sans", size=18, bold=True, color=a)
    d.p("股票代號：〔〇〇〇〇〕", style="Standard", ml=2.0, font="sans", size=12, color="#595959")
    d.p("刊印日期：〔年／月／日〕", style="Standard", ml=2.0, font="sans", size=12, color="#595959")
    d.spacer(80)
    d.p("公司網址：www.〔公司網址〕.com.tw　｜　年報查詢網址：〔網址〕", style="Standard", ml=2.0,
        size=10, color="#7F7F7F", font="sans")
    d.pagebreak()
    d.h(1, "目錄", ml=2.0, mr=2.0)
    for t, pg in (("壹、致股東報告書", 1), ("貳、公司簡介", 4), ("參、公司治理報告", 8),
                  ("肆、營運概況", 20), ("伍、財務概況", 31), ("陸、風險管理", 42)):
        d.p(f"{t}\t{pg}", ml=2.0, mr=2.0, tabs=[(17.0, "right", ".")])
    d.h(1, "壹、致股東報告書", ml=2.0, mr=2.0, break_before=True)
    d.p("各位股東女士、先生：", ml=2.0, mr=2.0)
    d.p("感謝各位股東長期以來的支持。以下謹就本公司本年度營運成果及明年度營業計畫概要報告如下。",
        ml=2.0, mr=2.0, indent=0.85)
    d.h(2, "一、本年度營業結果", ml=2.0)
    d.p("〔說明營業收入、毛利、淨利與前一年度之比較。〕", ml=2.0, mr=2.0)
    d.h(2, "二、明年度營業計畫概要", ml=2.0)
    d.p("〔說明經營方針、預期銷售數量及重要產銷政策。〕", ml=2.0, mr=2.0)
    return d


@word("報告手冊", "員工手冊", check="員工手冊")
def handbook():
    a, light = "#006666", "#DAEEF3"
    d = WriterDoc("員工手冊", accent=a, subject="員工工作手冊", keywords=("人事", "手冊"),
                  header=["〔公司名稱〕員工手冊"], footer=["― ", Field("page"), " ―"])
    d.spacer(60)
    d.p("〔公司名稱〕", style="Standard", align="center", font="sans", size=18, color="#595959")
    d.title_("員工手冊", align="center", size=48, mt=0.3)
    d.p("EMPLOYEE HANDBOOK", style="Standard", align="center", font="sans", size=14, color=a, spacing=4,
        bb=f"0.06cm solid {a}", pad=0.2, ml=4.0, mr=4.0)
    d.spacer(30)
    d.p("歡迎加入我們的團隊！", style="Standard", align="center", font="sans", size=16, bold=True)
    d.p("本手冊說明公司的沿革、工作規則與員工福利，請詳細閱讀並妥善保存。", style="Standard", align="center",
        size=12, color="#595959")
    d.spacer(90)
    d.p("版本：〔第一版〕　　生效日期：〔年／月／日〕　　發行單位：人力資源部", style="Standard",
        align="center", size=10, color="#7F7F7F")
    d.h(1, "第一章　總則", break_before=True)
    d.p("第一條　為使全體同仁了解公司各項規定，共同維護良好的工作環境，特訂定本手冊。")
    d.p("第二條　本手冊適用於公司全體正式員工；約聘、兼職人員另依契約規定辦理。")
    d.h(1, "第二章　出勤管理")
    d.table([4.0, 13.0], [
        ["項目", "規定"],
        ["上班時間", "週一至週五 09:00～18:00，中午休息一小時。"],
        ["彈性上班", "可於 08:30～09:30 之間打卡，下班時間依序順延。"],
        ["加班", "須事先經主管核准，依勞動基準法給付加班費或補休。"],
    ], header_rows=1, header_bg=a, stripe=light, row_h=0.8)
    d.h(1, "第三章　員工福利")
    d.bullets(["勞工保險、全民健康保險及團體保險", "三節獎金與年終獎金", "員工旅遊、生日禮金及婚喪補助",
               "教育訓練與進修補助"])
    return d


# --------------------------------------------------------------------------
# 商業文書

@word("商業文書", "商業書信", check="敬啟者")
def business_letter():
    a = "#1F497D"
    d = WriterDoc("商業書信", accent=a, subject="正式商業信函", keywords=("書信", "信函"),
                  margins=(1.5, 2.5, 2.0, 2.5))
    w = 16.0
    d.table([w], [[Cell([P("〔公司名稱〕股份有限公司", size=20, bold=True, color=a, font="sans"),
                         P("〔英文公司名稱〕 Co., Ltd.", size=10, color="#7F7F7F", font="sans")],
                        cborder="none", cbb=f"1.5pt solid {a}", cpad=0.1)]], border=None)
    d.p("地址：〔郵遞區號〕〔縣市〕〔路名〕〇段〇號〇樓　電話：(02) 0000-0000　傳真：(02) 0000-0001",
        style="Standard", size=9, color="#7F7F7F", mb=0.8)
    d.p("中華民國〇〇〇年〇月〇日", style="Standard", align="end", mb=0.5)
    d.p("〔收件公司名稱〕", style="Standard", mb=0)
    d.p("〔收件人姓名〕〔職稱〕　鈞鑒", style="Standard", mb=0.5)
    d.p([("主旨：", {"bold": True}), "〔請以一句話說明來信目的，例如：敬邀參加本公司新品發表會〕"], mb=0.4)
    d.p("敬啟者：", mb=0.2)
    d.p("首先感謝貴公司長期以來對本公司的支持與愛護。本公司謹訂於〔日期〕假〔地點〕舉辦〔活動名稱〕，"
        "屆時將介紹〔內容摘要〕，誠摯邀請貴公司撥冗蒞臨指導。", indent=0.85)
    d.p("隨函附上活動議程一份，敬請參閱。如蒙惠允出席，請於〔日期〕前回覆〔聯絡人〕，"
        "電話〔　　〕，電子郵件〔　　〕，以便安排相關事宜。", indent=0.85)
    d.p("耑此　敬頌", mt=0.4, indent=0.85)
    d.p("商祺", style="Standard")
    d.spacer(18)
    d.p("〔公司名稱〕股份有限公司", style="Standard", align="end")
    d.p("〔姓名〕〔職稱〕　敬上", style="Standard", align="end")
    d.spacer(24)
    d.p("附件：活動議程一份", style="Standard", size=10, color="#595959")
    return d


@word("商業文書", "報價單")
def quotation():
    a, light = "#244061", "#DBE5F1"
    d = WriterDoc("報價單", accent=a, subject="產品報價", keywords=("報價", "業務"),
                  margins=(1.5, 1.8, 1.5, 1.8), base_font="sans", base_size=11)
    w = 17.4
    d.table([11.4, 6.0], [[
        Cell([P("〔公司名稱〕", size=18, bold=True, color=a),
              P("統一編號：〇〇〇〇〇〇〇〇　電話：(02) 0000-0000", size=9, color="#595959")], cborder="none"),
        Cell([P("報 價 單", size=26, bold=True, color=a, align="end"),
              P("QUOTATION", size=10, color="#7F7F7F", align="end", spacing=2)], cborder="none"),
    ]], border=None)
    label_table(d, [
        ["客戶名稱", "", "報價單號", "Q-〇〇〇〇"],
        ["聯 絡 人", "", "報價日期", "　年　月　日"],
        ["電　　話", "", "有效期限", "報價日起 30 天"],
        ["地　　址", Cell("", span=3)],
    ], [2.6, 6.9, 2.6, 5.3], light, row_h=0.75, size=10)
    rows = [["項次", "品名", "規格", "數量", "單位", "單價", "金額"]]
    rows += [[str(i), "", "", "", "", "", ""] for i in range(1, 9)]
    rows.append([Cell("小　計", span=6, align="end", bold=True), ""])
    rows.append([Cell("營業稅（5%）", span=6, align="end", bold=True), ""])
    rows.append([Cell("總　計", span=6, align="end", bold=True, cbg=light), Cell("", cbg=light)])
    d.table([1.2, 4.6, 3.6, 1.6, 1.4, 2.3, 2.7], rows, header_rows=1, header_bg=a, row_h=0.7, size=10)
    d.h(3, "交易條件", color=a)
    d.numbered(["付款方式：交貨驗收後 30 天內以電匯或即期支票支付。",
                "交貨期限：訂單確認後〇個工作天內交貨，運費由本公司負擔。",
                "以上報價均以新臺幣計價，如有變更以書面通知為準。"], size=10)
    d.table([w / 2, w / 2], [[Cell("客戶確認簽章", cbg=light, bold=True, align="center"),
                              Cell("報價人／業務代表", cbg=light, bold=True, align="center")], ["", ""]],
            row_h=[0.7, 1.8])
    return d


@word("商業文書", "合約書")
def contract():
    a = "#404040"
    d = WriterDoc("合約書", accent=a, subject="服務合約", keywords=("合約", "契約"),
                  margins=(2.5, 2.5, 2.5, 2.5), footer=["第 ", Field("page"), " 頁，共 ", Field("pages"), " 頁"])
    d.title_("〔服務項目〕委任合約書", align="center", size=22, color="#000000", spacing=2, mb=0.6)
    d.p("立合約書人　〔甲方名稱〕（以下簡稱甲方）", style="Standard")
    d.p("　　　　　　〔乙方名稱〕（以下簡稱乙方）", style="Standard", mb=0.3)
    d.p("茲因甲方委託乙方辦理〔服務項目〕事宜，雙方同意訂定本合約，條款如下：", indent=0.85, mb=0.3)
    arts = [
        ("第一條　合約標的", "乙方應依附件「工作說明書」所載範圍，提供甲方〔服務內容〕。"),
        ("第二條　合約期間", "自中華民國〇〇〇年〇月〇日起至〇〇〇年〇月〇日止。"),
        ("第三條　合約價金", "本合約總價為新臺幣〔　　〕元整（含稅），甲方應依第四條約定分期給付。"),
        ("第四條　付款方式", "簽約後支付總價百分之三十；期中驗收後支付百分之四十；驗收合格後支付尾款百分之三十。"),
        ("第五條　保密義務", "雙方對於因本合約所知悉他方之業務資料，應負保密責任，合約終止後亦同。"),
        ("第六條　違約處理", "任一方違反本合約約定，經他方書面催告十日內仍未改善者，他方得終止合約並請求損害賠償。"),
        ("第七條　管轄法院", "因本合約發生之爭議，雙方同意以〔　　〕地方法院為第一審管轄法院。"),
        ("第八條　合約份數", "本合約一式二份，由甲乙雙方各執一份為憑。"),
    ]
    for head, body in arts:
        d.p(head, style="Standard", font="sans", bold=True, mt=0.15, mb=0.05, keep_next=True)
        d.p(body, indent=0, ml=0.85)
    d.spacer(12)
    d.table([8.0, 8.0], [[
        Cell([P("甲　　方：", mb=0.25), P("代 表 人：", mb=0.25), P("統一編號：", mb=0.25), P("地　　址：")],
             cborder="none"),
        Cell([P("乙　　方：", mb=0.25), P("代 表 人：", mb=0.25), P("統一編號：", mb=0.25), P("地　　址：")],
             cborder="none"),
    ]], border=None, size=12)
    d.p("中　華　民　國　　〇〇〇　　年　　〇　　月　　〇　　日", style="Standard", align="center", mt=0.6)
    return d


# --------------------------------------------------------------------------
# 傳真與備忘錄

@word("傳真與備忘錄", "傳真封面", check="傳真")
def fax_cover():
    a, light = "#366092", "#DCE6F1"
    d = WriterDoc("傳真封面", accent=a, subject="傳真封面頁", keywords=("傳真",), base_font="sans")
    d.table([10.0, 7.0], [[
        Cell([P("傳　真", size=40, bold=True, color=a), P("FACSIMILE", size=12, color="#7F7F7F", spacing=4)],
             cborder="none"),
        Cell([P("〔公司名稱〕", size=14, bold=True, align="end"),
              P("〔地址〕\n電話：(02) 0000-0000\n傳真：(02) 0000-0001", size=9, color="#595959", align="end")],
             cborder="none"),
    ]], border=None)
    d.table([W], [[Cell("", cbg=a)]], border=None, row_h=0.25, exact=True)
    label_table(d, [
        ["收件人", "", "發件人", ""],
        ["公　司", "", "部　門", ""],
        ["傳　真", "", "傳　真", ""],
        ["電　話", "", "電　話", ""],
        ["日　期", "　年　月　日", "頁　數", "共　頁（含本頁）"],
        ["主　旨", Cell("", span=3)],
    ], [2.4, 6.1, 2.4, 6.1], light, row_h=0.9, border="0.5pt solid #A6A6A6")
    d.p("□ 緊急　　□ 請審閱　　□ 請回覆　　□ 請傳閱　　□ 僅供參考", style="Standard", align="center",
        size=12, mt=0.2, mb=0.3, bold=True, color=a)
    d.p("備註：", style="Standard", bold=True, mb=0.1)
    d.table([W], [[Cell("", cborder="none", cbb="0.5pt dotted #A6A6A6")] for _ in range(11)], border=None,
            row_h=0.85, exact=True)
    d.p("本傳真內容僅供指定收件人使用，可能含有機密資料。若您誤收本傳真，請立即以電話通知發件人，"
        "並銷毀所收文件，謝謝您的合作。", style="Standard", size=8, color="#7F7F7F", bt="0.5pt solid #A6A6A6",
        pad=0.1)
    return d


@word("傳真與備忘錄", "備忘錄")
def memo():
    a = "#7F6000"
    d = WriterDoc("備忘錄", accent=a, subject="內部備忘錄", keywords=("備忘錄", "公文"),
                  margins=(2.5, 2.5, 2.0, 2.5))
    d.title_("備忘錄", size=36, color=a, bb=f"0.1cm solid {a}", pad=0.1, mb=0.5, spacing=4)
    for label, val in (("致", "〔收件人姓名／部門〕"), ("發文者", "〔您的姓名／部門〕"), ("副本", "〔副本收件人〕"),
                       ("日期", "〔年／月／日〕"), ("主旨", "〔備忘錄主題〕")):
        d.p([(f"{label}：", {"bold": True, "font": "sans"}), f"\t{val}"], style="Standard",
            tabs=[(2.5, "left", None)], mb=0.15)
    d.p("", style="Standard", bb="0.5pt solid #7F7F7F", mb=0.4)
    d.p("請在這裡輸入備忘錄內容。備忘錄宜簡明扼要：第一段說明目的，第二段提出事實或背景，"
        "最後說明需要對方採取的行動與期限。", indent=0.85)
    d.p("若需要列出事項，可使用項目符號：")
    d.bullets(["需要決定的事項與期限", "相關文件或附件", "聯絡窗口與電話分機"])
    d.p("如有任何問題，歡迎隨時與我聯絡。", indent=0.85, mt=0.3)
    return d


# --------------------------------------------------------------------------
# 名片標籤卡片

@word("名片標籤卡片", "名片", check="王大明")
def business_cards():
    a, a2 = "#1F497D", "#4BACC6"
    # Ten 9 x 5.4 cm cards on an A4 sheet, the usual perforated card stock layout.
    d = WriterDoc("名片", accent=a, subject="名片（A4 十格）", keywords=("名片",),
                  margins=(1.35, 1.5, 0.5, 1.5), base_font="sans", base_size=9)

    def card():
        return Cell([
            P("〔公司名稱〕", size=10, bold=True, color=a),
            P("〔英文公司名稱〕", size=6, color="#7F7F7F", mb=0.3),
            P([("王大明", {"size": 16, "bold": True}), ("　業務經理", {"size": 8, "color": "#595959"})], mb=0.05),
            P("Daming Wang / Sales Manager", size=6, color="#7F7F7F", mb=0.25, bb=f"0.5pt solid {a2}"),
            P("電話：(02) 0000-0000 分機 000", size=7, mb=0, mt=0.1),
            P("手機：0900-000-000", size=7),
            P("電郵：name@〔公司網址〕.com.tw", size=7),
            P("地址：〔縣市〕〔路名〕〇段〇號〇樓", size=7),
        ], cpad=0.45, valign="middle")
    d.table([9.0, 9.0], [[card(), card()] for _ in range(5)], border="0.5pt dashed #BFBFBF",
            row_h=5.4, exact=True)
    d.p("", style="Standard", size=1, mt=0, mb=0)  # the paragraph mark after the table
    return d


@word("名片標籤卡片", "郵寄標籤", check="郵寄標籤")
def mailing_labels():
    a = "#76923C"
    # 3 x 7 labels of 7 x 3.8 cm: the common 21-up A4 label sheet.
    d = WriterDoc("郵寄標籤", accent=a, subject="郵寄標籤（A4 二十一格）", keywords=("標籤", "信封"),
                  margins=(1.5, 0.0, 0.5, 0.0), base_font="sans", base_size=10)

    def label():
        return Cell([
            P([("□□□-□□", {"size": 9, "color": "#7F7F7F"})], mb=0.05),
            P("〔縣市區〕〔路街名〕〇段〇號〇樓", size=9, mb=0.15),
            P([("〔收件人姓名〕", {"size": 13, "bold": True}), ("　先生／小姐　收", {"size": 9})]),
        ], cpad=0.35)
    rows = [[label() for _ in range(3)] for _ in range(7)]
    rows[0][0] = Cell([P("郵寄標籤", size=13, bold=True, color=a),
                       P("在每一格輸入收件人資料，或使用合併列印自動帶入通訊錄。", size=8, color="#595959")],
                      cpad=0.35)
    d.table([7.0, 7.0, 7.0], rows, border="0.5pt dashed #D9D9D9", row_h=3.8, exact=True)
    d.p("", style="Standard", size=1, mt=0, mb=0)
    return d


@word("名片標籤卡片", "賀卡", check="恭賀新禧")
def greeting_card():
    red, gold = "#C00000", "#BF8F00"
    # A5 card, printed on A5 paper or two per A4 sheet.
    d = WriterDoc("賀卡", accent=red, subject="新年賀卡", keywords=("賀卡", "新年"),
                  page=(14.8, 21.0), margins=(1.0, 1.0, 1.0, 1.0), base_font="serif")
    d.table([12.8], [[Cell([
        P("", size=20),
        P("❖", size=20, color=gold, align="center"),
        P("恭賀新禧", size=44, bold=True, color=red, align="center", font="serif", spacing=6, mt=0.3),
        P("HAPPY NEW YEAR", size=12, color=gold, align="center", spacing=4, mb=1.0),
        P("新春納福　萬事如意", size=18, color=red, align="center", mb=0.2),
        P("闔家平安　事業興隆", size=18, color=red, align="center", mb=1.2),
        P("感謝您過去一年來的支持與照顧，\n謹以此卡獻上最誠摯的祝福。", size=11, align="center", color="#404040",
          lh=160),
        P("", size=30),
        P("〔您的姓名〕　敬賀", size=13, align="end", color="#404040"),
        P("二〇二五年　歲次乙巳", size=10, align="end", color=gold),
    ], cbg="#FFF8E7", cpad=0.6, valign="middle")]], border=f"3pt double {gold}", row_h=18.4, exact=True)
    d.p("", style="Standard", size=1, mt=0, mb=0)
    return d


# --------------------------------------------------------------------------
# 電子報

def _newsletter(title, masthead, accent, light, issue, items, side_title, side_items, footer_text):
    d = WriterDoc(title, accent=accent, subject="電子報", keywords=("電子報", "通訊"),
                  margins=(1.5, 1.8, 1.5, 1.8), base_size=11)
    w = 17.4
    d.table([w], [[Cell([P(masthead, size=30, bold=True, color="#FFFFFF", font="sans"),
                         P(issue, size=10, color="#FFFFFF", font="sans")], cbg=accent, cpad=0.4)]],
            border=None, row_h=3.0)
    d.p("本期內容：" + "．".join(t for t, _ in items), style="Standard", size=9, color="#595959",
        bb=f"0.5pt solid {accent}", pad=0.1, mb=0.3)
    with d.columns(2, gap=0.8, rule=True):
        for t, body in items:
            d.h(2, t, color=accent)
            for para in body:
                d.p(para, align="justify", indent=0.78)
        d.p(side_title, style="Standard", font="sans", bold=True, bg=light, pad=0.15, mt=0.2, color=accent)
        d.bullets(side_items, size=10)
    d.p(footer_text, style="Standard", align="center", size=9, color="#FFFFFF", bg=accent, pad=0.2, mt=0.3)
    return d


@word("電子報", "公司電子報", check="電子報")
def company_newsletter():
    return _newsletter(
        "公司電子報", "〔公司名稱〕電子報", "#215868", "#DAEEF3", "第〇期　｜　中華民國〇〇〇年〇月出刊",
        [("總經理的話", ["今年上半年在全體同仁努力下，營收較去年同期成長〇％，新客戶數也創下歷年新高。"
                      "下半年我們將持續投入新產品開發，並強化客戶服務品質，讓每一位客戶都感受到我們的用心。",
                      "請在這裡輸入文章內容，可介紹公司重要決策、年度目標或感謝同仁的付出。"
                      "文章以三到五段為宜，每段不超過一百五十字，閱讀起來最輕鬆。"]),
         ("新產品上市", ["〔產品名稱〕已於〇月〇日正式上市，首月即獲得多家企業客戶採用，"
                        "業務部也收到許多詢問。",
                        "產品特色包括：操作簡單、資料安全與跨平台支援。詳細規格請參閱公司內部網站的產品專區。"]),
         ("部門介紹：客服中心", ["客服中心目前共有〇〇位同仁，每天處理超過〇〇〇通來電與線上諮詢。",
                              "今年起導入新的客服系統，平均回覆時間由兩天縮短為半天，客戶滿意度提升到〇〇分。"]),
         ("活動花絮", ["員工旅遊於〇月〇日至〇日前往花蓮，共有〇〇位同仁及眷屬參加。"
                      "兩天一夜的行程包括太魯閣步道健行與七星潭賞景，大家都玩得非常盡興。"])],
        "本月壽星", ["業務部　〔姓名〕", "研發部　〔姓名〕", "管理部　〔姓名〕", "客服中心　〔姓名〕"],
        "編輯：人力資源部　｜　投稿信箱：newsletter@〔公司網址〕.com.tw")


@word("電子報", "社區通訊", check="社區通訊")
def community_newsletter():
    return _newsletter(
        "社區通訊", "〔社區名稱〕社區通訊", "#76923C", "#EBF1DE", "〇〇〇年〇月號　｜　管理委員會發行",
        [("主委報告", ["各位住戶平安：本季管理委員會完成了電梯保養、消防設備檢查與中庭植栽整理，"
                      "感謝大家的配合與支持。",
                      "下一季將進行外牆清洗，施工期間請注意安全並關閉窗戶，造成不便敬請見諒。"]),
         ("公共事務公告", ["地下室停車場將於〇月〇日進行地坪整修，當日請將車輛移至臨時停車區。",
                         "資源回收時間調整為每週二、五晚上七點至九點，請依類別分類後再放置。",
                         "社區大門門禁卡將於〇月起全面換新，請攜帶舊卡至管理室登記換發。"]),
         ("社區活動", ["中秋聯歡晚會將於〇月〇日晚間在中庭舉行，現場有烤肉、摸彩與兒童表演，"
                      "歡迎全家大小一同參加。報名請洽管理室。"]),
         ("環境維護", ["颱風季節將至，請住戶檢查陽台排水孔並收妥盆栽等易掉落物品。",
                      "寵物外出請繫上牽繩，並隨手清理排泄物，共同維護社區整潔。"]),
         ("財務報告", ["本季管理費收入〇〇〇,〇〇〇元，支出〇〇〇,〇〇〇元，結餘已存入社區公共基金。"
                      "詳細收支明細公布於一樓公告欄。"])],
        "重要電話", ["管理室：(02) 0000-0000", "保全中心：(02) 0000-0001", "轄區派出所：(02) 0000-0002",
                    "里長辦公處：(02) 0000-0003"],
        "〔社區名稱〕管理委員會　敬上")
